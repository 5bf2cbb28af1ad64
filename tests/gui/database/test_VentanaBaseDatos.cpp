// The browser as the user meets it: saves of real calculations read back
// through its boxes, the name prompt, the navigator, the two views and the
// report that a record keeps, deletions, the enlargement and the clipboard.
// Every test runs twice: on a SQLite file and on a PostgreSQL server.
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include "core/services/Numeros.h"
#include "gui/database/ControlImagen.h"
#include "gui/database/VentanaAmpliador.h"
#include "gui/database/VentanaElegirBaseDatos.h"
#include "tests/gui/database/Banco.h"
#include "tests/gui/mainwindow/Programa.h"
#include "tests/gui/mainwindow/Pruebas.h"

using namespace vanta;
using namespace vanta::pruebas;

namespace {

std::string R(double x, int d) {
    return TextoGeneral(Round(x, d), '.');
}
std::string G(double x) {
    return TextoGeneral(x, '.');
}

// What each box of the browser shows for a saved calculation: the table of
// the record, written out here on its own.
std::vector<std::pair<std::string, std::string>> Esperado(const Calculo& c, const std::string& nombre) {
    const Estado& e = c.e;
    std::vector<std::pair<std::string, std::string>> v{
        {"txtGuardarComo", nombre},
        {"txtMolC", G(e.AtomosC)},
        {"txtMolH", G(e.AtomosH)},
        {"txtMolN", G(e.AtomosN)},
        {"txtMolO", G(e.AtomosO)},
        {"txtMolS", G(e.AtomosS)},
        {"txtCienC", R(e.CienC, 2)},
        {"txtCienH", R(e.CienH, 2)},
        {"txtCienN", R(e.CienN, 2)},
        {"txtCienO", R(e.CienO, 2)},
        {"txtCienS", R(e.CienS, 2)},
        {"txtHCS", R(e.HCS, 2)},
        {"txtHCI", R(e.HCI, 2)},
        {"txtQVap", R(e.CalorVap, 2)},
        {"lblQ23", R(e.Q23, 1)},
        {"lblQ34", R(e.Qciclo - e.Q23, 1)},
        {"lblQciclo", R(e.Qciclo, 1)},
        {"lblW12", R(e.W12, 1)},
        {"lblW34", R(e.W34, 1)},
        {"lblW45", R(e.W45, 1)},
        {"lblWciclo", R(e.Wciclo, 1)},
        {"lblRen", G(e.Rendimiento)},
        {"lblG12", R(e.gamma1, 3)},
        {"lblG2", R(e.Gamma2, 4)},
        {"lblG45", R(e.Gamma4, 4)},
        {"lblG5", R(e.Gamma5, 4)},
        {"txtLambda", R(1 / e.Fr, 3)},
        {"txtFr", R(e.Fr, 3)},
        {"txtHCIhumos", R(e.HCIhumos, 0)},
        {"txtFe", R(e.Fe, 6)},
        {"txtW", R(e.Humedad, 3)},
        {"txtPamb", R(e.Pambiente, 0)},
        {"txtPsat", R(e.Psaturacion, 2)},
        {"txtTamb", R(e.Tambiente, 0)},
        {"txtTipoCombustible", c.combustible},
        {"txtInforme", c.informe},
    };
    const double p[] = {e.p1, e.p2, e.p3, e.p4, e.p5}, V[] = {e.V1, e.V2, e.V3, e.V4, e.V5},
                 T[] = {e.T1, e.T2, e.T3, e.T4, e.T5}, h[] = {e.h1, e.h2, e.h3, e.h4, e.h5},
                 S[] = {e.S1, e.S2, e.S3, e.S4, e.S5};
    for (int k = 0; k < 5; ++k) {
        const std::string n = std::to_string(k + 1);
        v.push_back({"lblP" + n, R(p[k], 0)});
        v.push_back({"lblV" + n, R(V[k] * 1000000, 2)});
        v.push_back({"lblT" + n, R(T[k], 2)});
        v.push_back({"lblH" + n, R(h[k], 2)});
        v.push_back({(k < 4 ? "lbls" : "lblS") + n, R(S[k], 2)});
    }
    return v;
}

// The image controls and the picture of the main window that each shows.
const std::pair<const char*, CuadroImagen> kImagenes[] = {
    {"ImgAire", CuadroImagen::pct1},       {"imgCombustible", CuadroImagen::pct2},
    {"imgCombustion", CuadroImagen::pct3}, {"imgDPV", CuadroImagen::pctPV},
    {"imgDTV", CuadroImagen::pctTV},       {"imgDTS", CuadroImagen::pctTS},
    {"imgDhs", CuadroImagen::pctHS},
};

QImage Imagen(const VentanaBaseDatos& f, const char* control) {
    return f.findChild<ControlImagen*>(QString::fromLatin1(control))->Picture();
}

QImage Cuadro(const Calculo& c, CuadroImagen cuadro) {
    return c.imagenes[static_cast<size_t>(cuadro)];
}

// The current record of the browser against a calculation, box by box.
void Comprobar(const VentanaBaseDatos& f, const Calculo& c, const std::string& nombre) {
    const auto esperado = Esperado(c, nombre);
    QCOMPARE(esperado.size(), bd::kNumColumnasTexto);
    for (const auto& [control, texto] : esperado)
        QVERIFY2(Banco::Texto(f, control.c_str()) == QString::fromStdString(texto),
                 qPrintable(QString::fromStdString(control) + ": " + Banco::Texto(f, control.c_str())));
    for (const auto& [control, cuadro] : kImagenes) {
        QVERIFY2(!Cuadro(c, cuadro).isNull(), control);
        QVERIFY2(MismaImagen(Imagen(f, control), Cuadro(c, cuadro)), control);
    }
}

QPushButton* Boton(const VentanaBaseDatos& f, const char* nombre) {
    return f.findChild<QPushButton*>(QString::fromLatin1(nombre));
}

// A click as the user gives it, on the browser in view.
void Pulsar(VentanaBaseDatos& f, const char* nombre) {
    if (!f.isVisible()) {
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
    }
    auto* b = f.findChild<QAbstractButton*>(QString::fromLatin1(nombre));
    QVERIFY(b && b->isVisible() && b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton);
}

}  // namespace

class PruebaFrmBaseDatos : public QObject {
    Q_OBJECT

    static bool EnServidor() {
        QFETCH_GLOBAL(bool, servidor);
        return servidor;
    }

private slots:
    void initTestCase_data() {
        QTest::addColumn<bool>("servidor");
        QTest::newRow("sqlite") << false;
        QTest::newRow("postgresql") << true;
    }

    void initTestCase() { QVERIFY2(ServidorPrueba::Uno().Listo(), ServidorPrueba::Uno().Error().c_str()); }

    void guardaLosTresCiclosYLosLeeCampoACampo() {
        const auto& calculos = TresCiclos();
        // The pictures must differ for the crossed columns to be checked.
        QVERIFY(
            !MismaImagen(Cuadro(calculos[0], CuadroImagen::pctPV), Cuadro(calculos[0], CuadroImagen::pctTV)));
        Banco b(EnServidor());
        std::vector<std::string> nombres;
        for (size_t i = 0; i < calculos.size(); ++i) {
            const Calculo& c = calculos[i];
            QVERIFY(GuardarBaseDatos(c.r, b.dlg, c.informe, c.imagenes, *b.f));
            QCOMPARE(b.dlg.prompts.back(), std::string(bd::kPromptGuardar));
            nombres.push_back(bd::NombrePorDefecto(c.e, c.combustible));
            // Shown at once on the new record, the last one.
            QVERIFY(b.f->isVisible());
            QCOMPARE(b.f->RecordCount(), static_cast<int>(i + 1));
            QCOMPARE(b.f->Posicion(), static_cast<int>(i));
            Comprobar(*b.f, c, nombres.back());
            if (QTest::currentTestFailed()) return;
            // The pictures went through the clipboard, which keeps the h-s diagram.
            QVERIFY(MismaImagen(QGuiApplication::clipboard()->image(), Cuadro(c, CuadroImagen::pctHS)));
            b.f->hide();
        }
        QCOMPARE(nombres[1].substr(0, 27), std::string("Aire 47.5 % de humedad    G"));
        QVERIFY(b.dlg.mensajes.empty());

        // Another browser on the same file reads them all back from the disk.
        auto otro = b.Nuevo();
        QVERIFY(otro->Cargar());
        QCOMPARE(otro->Posicion(), 0);
        for (size_t i = 0; i < calculos.size(); ++i) {
            Comprobar(*otro, calculos[i], nombres[i]);
            if (QTest::currentTestFailed()) return;
            Pulsar(*otro, "cmdSiguiente");
        }
        // Every figure is text as its box shows it, never a number of the engine;
        // the pictures are binary.
        Mirada m(b);
        const QString tipo =
            m.servidor ? QStringLiteral("pg_typeof(\"%1\")::text") : QStringLiteral("typeof(%1)");
        QCOMPARE(
            m.Valor(QStringLiteral("SELECT count(*) FROM \"ResultadosGuardados\" WHERE %1 <> 'text' OR %2 "
                                   "<> 'text' OR %3 <> '%4'")
                        .arg(tipo.arg(QLatin1String("p1")), tipo.arg(QLatin1String("Rendimiento")),
                             tipo.arg(QLatin1String("imgDhs")),
                             m.servidor ? QLatin1String("bytea") : QLatin1String("blob")))
                .toInt(),
            0);
        // The p-V and T-V pictures sit in the crossed columns.
        const auto columna = [&](const char* c) {
            return PNGAImagen(
                m.Valor(QStringLiteral("SELECT \"%1\" FROM \"ResultadosGuardados\" ORDER BY rowid LIMIT 1")
                            .arg(QLatin1String(c)))
                    .toByteArray());
        };
        QVERIFY(MismaImagen(columna("imgDTV"), Cuadro(calculos[0], CuadroImagen::pctPV)));
        QVERIFY(MismaImagen(columna("imgDPV"), Cuadro(calculos[0], CuadroImagen::pctTV)));
    }

    void unaComaDelSistemaSeGuardaYSeLeeComoSeVio() {
        Banco b(EnServidor());

        Calculo c = TresCiclos()[1];
        c.e.SeparadorDecimal = ',';
        c.r.estado = std::make_shared<const Estado>(c.e);
        b.dlg.respuestas = {"con comas"};
        const bool guardado = GuardarBaseDatos(c.r, b.dlg, c.informe, c.imagenes, *b.f);

        QVERIFY(guardado);
        QCOMPARE(b.Texto("txtW"), QStringLiteral("47,5"));
        QCOMPARE(b.Texto("txtFr"), QStringLiteral("0,7"));
        auto otro = b.Nuevo();
        QVERIFY(otro->Cargar());
        QCOMPARE(Banco::Texto(*otro, "txtW"), QStringLiteral("47,5"));
        QCOMPARE(Banco::Texto(*otro, "lblT3"), QString::fromStdString(R(c.e.T3, 2)).replace('.', ','));
    }

    void unaRespuestaVaciaNoGuardaNadaNiAbreNada() {
        Banco b(EnServidor());
        const Calculo& c = TresCiclos()[0];
        QGuiApplication::clipboard()->setText(QStringLiteral("lo que el usuario copió"));
        b.dlg.respuestas = {""};
        QVERIFY(!GuardarBaseDatos(c.r, b.dlg, c.informe, c.imagenes, *b.f));
        QVERIFY(!b.f->isVisible());
        QVERIFY(!b.AlmacenCreado());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("lo que el usuario copió"));

        // Blanks are a name; the same name twice is two records; a save lands
        // on the new last record wherever the browser stood.
        b.dlg.respuestas = {"   ", "doble", "doble"};
        for (int i = 0; i < 3; ++i) {
            if (i == 2) b.f->MoveFirst();
            QVERIFY(GuardarBaseDatos(c.r, b.dlg, c.informe, c.imagenes, *b.f));
        }
        QCOMPARE(b.f->Posicion(), 2);
        QCOMPARE(Mirada(b).Nombres(), (QStringList{"   ", "doble", "doble"}));
    }

    void elNavegadorVaDelPrimeroAlUltimoSinSalirse() {
        Banco b(EnServidor());
        QVERIFY(b.f->Cargar());
        QCOMPARE(b.f->Posicion(), -1);
        Pulsar(*b.f, "cmdSiguiente");  // nothing to move to
        QCOMPARE(b.Texto("txtGuardarComo"), QString());
        b.Agregar({"A", "B", "C"});
        const QString caption = b.f->findChild<QLabel*>(QStringLiteral("lblCambiarRegistro"))->text();
        QCOMPARE(caption, QStringLiteral("   Cambiar de registro"));
        QString visto;
        for (const char* boton : {"cmdPrimero", "cmdAnterior", "cmdSiguiente", "cmdSiguiente", "cmdSiguiente",
                                  "cmdAnterior", "cmdUltimo", "cmdPrimero"}) {
            Pulsar(*b.f, boton);
            visto += b.Texto("txtGuardarComo");
        }
        QCOMPARE(visto, QStringLiteral("AABCCBCA"));
    }

    void borraElPrimeroElDelMedioElUltimoYElUnico() {
        Banco b(EnServidor());
        b.Agregar({"A", "B", "C", "D"});
        b.f->MoveFirst();
        const std::string borrado(bd::kMsgRegistroBorrado);
        // First: the one after. Middle: the one after. Last: the one before.
        Pulsar(*b.f, "cmdBorrarRegistro");
        QCOMPARE(b.Texto("txtGuardarComo"), QStringLiteral("B"));
        b.f->MoveNext();
        Pulsar(*b.f, "cmdBorrarRegistro");
        QCOMPARE(b.Texto("txtGuardarComo"), QStringLiteral("D"));
        Pulsar(*b.f, "cmdBorrarRegistro");
        QCOMPARE(b.Texto("txtGuardarComo"), QStringLiteral("B"));
        QCOMPARE(b.f->Posicion(), 0);
        QCOMPARE(Mirada(b).Nombres(), QStringList{"B"});
        // The only one: no record left, the boxes empty, the message all the same.
        Pulsar(*b.f, "cmdBorrarRegistro");
        QCOMPARE(b.f->Posicion(), -1);
        QCOMPARE(b.Texto("txtGuardarComo"), QString());
        QCOMPARE(b.Texto("lblT1"), QString());
        QCOMPARE(b.dlg.mensajes, std::vector<std::string>(4, borrado));
        // An empty table: its own message, nothing else.
        Pulsar(*b.f, "cmdBorrarRegistro");
        QCOMPARE(b.Mensaje(), std::string(bd::kMsgSinRegistros));
        QCOMPARE(b.dlg.mensajes.size(), size_t(5));
        QCOMPARE(Mirada(b).Valor(QStringLiteral("SELECT count(*) FROM \"ResultadosGuardados\"")).toInt(), 0);
        // A record saved afterwards is shown.
        b.Agregar({"E"});
        QCOMPARE(b.Texto("txtGuardarComo"), QStringLiteral("E"));
    }

    void verInformeMuestraElBufferYElRegistroQueSeDejaLoGuarda() {
        Banco b(EnServidor());
        b.Agregar({"A", "B"});
        b.f->MoveFirst();
        b.f->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.f.get()));
        b.buffer = "informe del último cálculo\r\ncon dos líneas";
        auto* ver = Boton(*b.f, "cmdVer");
        auto* caja = b.f->findChild<QPlainTextEdit*>(QStringLiteral("txtInforme"));
        QVERIFY(!caja->isVisible());
        QCOMPARE(ver->text(), QStringLiteral("Ver informe"));

        Pulsar(*b.f, "cmdVer");
        QCOMPARE(ver->text(), QStringLiteral("Ver resumen"));
        QVERIFY(caja->isVisible());
        QCOMPARE(caja->toPlainText(), QStringLiteral("informe del último cálculo\ncon dos líneas"));
        for (const char* marco :
             {"fraAire", "fraCombustible", "fraCombustion", "fraPuntos", "fraTransformaciones"})
            QVERIFY2(!b.f->findChild<QGroupBox*>(QString::fromLatin1(marco))->isVisible(), marco);
        for (const auto& [control, cuadro] : kImagenes)
            QVERIFY2(!b.f->findChild<ControlImagen*>(QString::fromLatin1(control))->isVisible(), control);
        const QSize tam = b.f->size();
        QCOMPARE(caja->geometry(),
                 QRect(0, qRound(0.035 * tam.height()), tam.width(), qRound(0.72 * tam.height())));

        // Leaving A writes the buffer into its report, line ends and all; B
        // shows its own report.
        Pulsar(*b.f, "cmdSiguiente");
        QCOMPARE(b.f->TextoInforme(), std::string("informe de B\r\n"));
        Mirada m(b);
        QCOMPARE(m.Valor(QStringLiteral(
                             "SELECT \"Informe\" FROM \"ResultadosGuardados\" WHERE \"Guardado como\" = 'A'"))
                     .toString()
                     .toStdString(),
                 b.buffer);
        QCOMPARE(m.Valor(QStringLiteral(
                             "SELECT \"Informe\" FROM \"ResultadosGuardados\" WHERE \"Guardado como\" = 'B'"))
                     .toString(),
                 QStringLiteral("informe de B\r\n"));

        // Back to the summary.
        Pulsar(*b.f, "cmdVer");
        QCOMPARE(ver->text(), QStringLiteral("Ver informe"));
        QVERIFY(!caja->isVisible());
        QVERIFY(b.f->findChild<QGroupBox*>(QStringLiteral("fraPuntos"))->isVisible());
        QVERIFY(b.f->findChild<ControlImagen*>(QStringLiteral("imgDhs"))->isVisible());
        QVERIFY(b.dlg.mensajes.empty());

        // Closing hides and keeps the record and the view.
        Pulsar(*b.f, "cmdVer");
        Pulsar(*b.f, "cmdCerrar");
        QVERIFY(!b.f->isVisible());
        b.f->MostrarNoModal();
        QVERIFY(b.f->isVisible() && !b.f->isModal());
        QCOMPARE(b.Texto("txtGuardarComo"), QStringLiteral("B"));
        QVERIFY(b.f->ModoInforme());
    }

    void laCajaDelInformeSigueALaVentanaAlMoverElRaton() {
        Banco b(EnServidor());
        b.f->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.f.get()));
        Pulsar(*b.f, "cmdVer");
        b.f->resize(900, 600);
        QTest::qWait(20);
        auto* caja = b.f->findChild<QPlainTextEdit*>(QStringLiteral("txtInforme"));
        // Over the box, then over the form itself, after each resize.
        auto ajustada = [&] { return QSize(qRound(0.98 * b.f->width()), qRound(0.7 * b.f->height())); };
        QVERIFY(caja->size() != ajustada());
        QTest::mouseMove(caja->viewport(), QPoint(40, 40));
        QTRY_COMPARE(caja->size(), ajustada());
        b.f->resize(1200, 900);
        QTest::qWait(20);
        QVERIFY(caja->size() != ajustada());
        QTest::mouseMove(b.f.get(), QPoint(3, b.f->height() - 3));
        QTRY_COMPARE(caja->size(), ajustada());
    }

    void unNombreConComillasYSQLEsSoloTexto() {
        Banco b(EnServidor());
        const QString nombre = QStringLiteral("'; DROP TABLE \"ResultadosGuardados\"; --");
        const Calculo& c = TresCiclos()[0];
        b.dlg.respuestas = {nombre.toStdString(), "después"};
        QVERIFY(GuardarBaseDatos(c.r, b.dlg, c.informe, c.imagenes, *b.f));
        QVERIFY(GuardarBaseDatos(c.r, b.dlg, c.informe, c.imagenes, *b.f));
        QCOMPARE(Mirada(b).Nombres(), (QStringList{nombre, QStringLiteral("después")}));
        b.f->MoveFirst();
        QCOMPARE(b.Texto("txtGuardarComo"), nombre);
    }

    void elMenuEligeLaBaseDeDatosYLaRecuerda() {
        // The settings in the test folder of the standard paths.
        QStandardPaths::setTestModeEnabled(true);
        const QString ajustes = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                QStringLiteral("/vanta/vanta.conf");
        QFile::remove(ajustes);
        Banco b(EnServidor());
        // A store of its own with one record: a file beside BD.sqlite, or the
        // bench's database.
        const QString lugar = EnServidor() ? b.direccion : b.carpeta.filePath(QStringLiteral("notas.sqlite"));
        {
            AlmacenResultados almacen(*bd::LeerDireccion(lugar.toStdString()).direccion);
            QVERIFY(almacen.Abrir() && almacen.Insertar(TextosDe("en el lugar elegido"), {}));
        }
        Programa p;
        auto elegir = [&](const QString& texto, const char* boton) {
            p.Menu("mnuElegirBD")->trigger();
            auto* v = p.f.findChild<VentanaElegirBaseDatos*>();
            QVERIFY(v && v->isVisible());
            if (!texto.isNull()) v->findChild<QLineEdit*>(QStringLiteral("txtDireccion"))->setText(texto);
            const QString capturas = qEnvironmentVariable("VANTA_CAPTURAS");
            if (!capturas.isEmpty() && EnServidor() && texto == lugar) {
                auto* caja = v->findChild<QLineEdit*>(QStringLiteral("txtDireccion"));
                caja->setText(
                    QStringLiteral("postgresql://clase@aula.example.org:5432/motores?sslmode=require"));
                QVERIFY(v->grab().save(QDir(capturas).filePath(QStringLiteral("base-datos-elegir.png"))));
                caja->setText(texto);
            }
            if (std::string_view(boton) == "cmdPredeterminada")
                QTest::mouseClick(v->findChild<QPushButton*>(QStringLiteral("cmdPredeterminada")),
                                  Qt::LeftButton);
            v->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            QTest::qWait(10);
        };
        // An address that cannot be read is said, and the window waits.
        elegir(QStringLiteral("postgresql://ana:clave@aula/m"), "");
        QVERIFY(p.dlg.mensajes.back().find(bd::kErrorClaveEnDireccion) != std::string::npos);
        QVERIFY(p.f.findChild<VentanaElegirBaseDatos*>()->isVisible());
        p.f.findChild<VentanaElegirBaseDatos*>()->close();
        QTest::qWait(10);

        elegir(lugar, "");
        QCOMPARE(DireccionRecordada(), lugar);
        p.Menu("mnuAbrirBD")->trigger();
        auto* navegador = p.f.findChild<VentanaBaseDatos*>();
        QVERIFY(navegador->isVisible());
        QCOMPARE(Banco::Texto(*navegador, "txtGuardarComo"), QStringLiteral("en el lugar elegido"));

        // Back to BD.sqlite in the current folder, shown at once.
        elegir(QString(), "cmdPredeterminada");
        QCOMPARE(DireccionRecordada(), QString());
        QCOMPARE(navegador->RecordCount(), 0);
        QCOMPARE(navegador->Direccion(), b.Ruta());
        QFile::remove(ajustes);
        QStandardPaths::setTestModeEnabled(false);
    }

    void cabeEnUnaPantallaDe1024x768() {
        Banco b(EnServidor());
        const Calculo& c = TresCiclos()[1];
        QVERIFY(GuardarBaseDatos(c.r, b.dlg, c.informe, c.imagenes, *b.f));
        // Where the screen holds the design, the design.
        b.f->AjustarAPantalla(QRect(0, 0, 1920, 1080));
        QCOMPARE(b.f->size(), QSize(1100, 780));
        // A 1024 x 768 screen with a panel along its foot: the window and its
        // title bar inside what is free, the navigator and the buttons whole
        // inside the window.
        const QRect libre(0, 0, 1024, 768 - 36);
        b.f->move(300, 200);
        b.f->AjustarAPantalla(libre);
        QTest::qWait(20);
        // With the frame that the platform tells, or room for a title bar.
        QRect ventana = b.f->frameGeometry();
        if (ventana == b.f->geometry()) ventana = ventana.marginsAdded(QMargins(4, 30, 4, 4));
        QVERIFY2(libre.contains(ventana), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                         .arg(ventana.x())
                                                         .arg(ventana.y())
                                                         .arg(ventana.width())
                                                         .arg(ventana.height())));
        for (const char* nombre : {"cmdPrimero", "cmdAnterior", "cmdSiguiente", "cmdUltimo", "cmdVer",
                                   "cmdBorrarRegistro", "cmdCerrar"}) {
            auto* w = b.f->findChild<QAbstractButton*>(QString::fromLatin1(nombre));
            QVERIFY2(w->isVisible() && b.f->rect().contains(QRect(w->mapTo(b.f.get(), QPoint()), w->size())),
                     nombre);
        }
        const QString capturas = qEnvironmentVariable("VANTA_CAPTURAS");
        if (!capturas.isEmpty() && !EnServidor())
            QVERIFY(b.f->grab().save(QDir(capturas).filePath(QStringLiteral("base-datos-1024.png"))));
    }

    void unaImagenSeAmpliaPorElPortapapelesYUnClicLaCierra() {
        Banco b(EnServidor());
        const Calculo& c = TresCiclos()[2];
        b.dlg.respuestas = {"mixto"};
        QVERIFY(GuardarBaseDatos(c.r, b.dlg, c.informe, c.imagenes, *b.f));
        QVERIFY(QTest::qWaitForWindowExposed(b.f.get()));
        auto* pv = b.f->findChild<ControlImagen*>(QStringLiteral("imgDPV"));
        QTest::mouseClick(pv, Qt::LeftButton);
        VentanaAmpliador* a = b.f->Ampliador();
        QVERIFY(a->isVisible());
        QCOMPARE(a->windowTitle(), QStringLiteral("Base de datos: Ampliador de imágenes"));
        QVERIFY(MismaImagen(a->imgAmpliada()->Picture(), Cuadro(c, CuadroImagen::pctPV)));
        QVERIFY(MismaImagen(QGuiApplication::clipboard()->image(), Cuadro(c, CuadroImagen::pctPV)));
        QVERIFY(QTest::qWaitForWindowExposed(a));
        QTest::mouseClick(a->imgAmpliada(), Qt::LeftButton);
        QVERIFY(!a->isVisible());
    }
};

static Registrar<PruebaFrmBaseDatos> registro;

#include "test_VentanaBaseDatos.moc"
