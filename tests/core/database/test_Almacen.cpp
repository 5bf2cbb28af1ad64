// The results database as the core knows it: its place as the user writes it
// (a file, or a server's address in libpq's form, with what it may and may
// not carry), the table on each engine, what a failure says, and where the
// browser stands after a deletion.
#include <gtest/gtest.h>

#include "core/database/Direccion.h"
#include "core/database/Registro.h"

using namespace vanta;
using bd::Motor;

namespace {

// An address read, as one line: motor|usuario|servidor|puerto|base|parámetros.
std::string Leido(std::string_view texto) {
    const bd::LecturaDireccion l = bd::LeerDireccion(texto);
    if (!l.direccion) return "error: " + l.error;
    const bd::Direccion& d = *l.direccion;
    if (d.motor == Motor::SQLite) return "archivo " + d.ruta;
    std::string s = d.usuario + "|" + d.servidor + "|" + std::to_string(d.puerto) + "|" + d.base + "|";
    for (const auto& [clave, valor] : d.parametros) s += clave + "=" + valor + ";";
    EXPECT_EQ(d.texto, texto);
    return s;
}

}  // namespace

TEST(Almacen, UnArchivoOUnServidorConSusPartes) {
    const std::pair<const char*, const char*> casos[] = {
        {"BD.sqlite", "archivo BD.sqlite"},
        {"/home/ana/clase 2/BD.sqlite", "archivo /home/ana/clase 2/BD.sqlite"},
        {"postgresql://profesor@aula.example.org:5432/motores", "profesor|aula.example.org|5432|motores|"},
        {"POSTGRES://aula/motores", "|aula|-1|motores|"},
        {"postgresql://", "||-1||"},
        {"postgresql://ana@[2001:db8::1]:6000/clase", "ana|2001:db8::1|6000|clase|"},
        {"postgresql://ana@[::1]/clase", "ana|::1|-1|clase|"},
        {"postgresql://aula:65535/m", "|aula|65535|m|"},
        // A server on a Unix socket: its folder, coded or as a parameter.
        {"postgresql://vanta@%2Ftmp%2Fpg:7009/prueba%09b", "vanta|/tmp/pg|7009|prueba\tb|"},
        {"postgresql://vanta@/prueba?host=/tmp/pg&port=7000", "vanta|/tmp/pg|7000|prueba|"},
        {"postgresql://Jos%C3%A9@aula/m%C3%A1quinas", "José|aula|-1|máquinas|"},
        {"postgresql://aula/motores?sslmode=verify-full&sslrootcert=/etc/ssl/aula.pem&connect_timeout=3",
         "|aula|-1|motores|sslmode=verify-full;sslrootcert=/etc/ssl/aula.pem;connect_timeout=3;"},
        {"postgresql://aula/m?user=ana&dbname=otra&&application_name=lab",
         "ana|aula|-1|otra|application_name=lab;"},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(Leido(texto), esperado) << texto;
}

TEST(Almacen, LoQueNoEsUnaDireccionSeDiceEnCastellano) {
    const std::pair<const char*, const char*> casos[] = {
        {"", "falta la ruta"},
        {"postgresql://ana:clave@aula/m", "la contraseña no va en la dirección"},
        {"postgresql://aula/m?password=clave", "la contraseña no va en la dirección"},
        {"mysql://aula/m", "dirección no reconocida: mysql://aula/m"},
        {"postgresql://aula:0/m", "puerto no válido en la dirección: 0"},
        {"postgresql://aula:65536/m", "puerto no válido en la dirección: 65536"},
        {"postgresql://aula:54x/m", "puerto no válido en la dirección: 54x"},
        {"postgresql://aula/m?port=", "puerto no válido en la dirección: "},
        {"postgresql://[::1/m", "falta el corchete de cierre"},
        {"postgresql://[::1]x/m", "puerto no válido en la dirección: x"},
        {"postgresql://a,b/m", "un solo servidor"},
        {"postgresql://aula/m/n", "nombre de base de datos no válido"},
        {"postgresql://aula/m%2", "nombre de base de datos no válido"},
        {"postgresql://aula/m%00x", "nombre de base de datos no válido"},
        {"postgresql://an%zza@aula/m", "código % mal formado"},
        {"postgresql://aula/m?sslmode=siempre", "sslmode no válido en la dirección: siempre"},
        {"postgresql://aula/m?connect_timeout=5s", "connect_timeout no válido"},
        {"postgresql://aula/m?statement_timeout=-1",
         "statement_timeout no válido en la dirección: -1 (segundos)"},
        {"postgresql://aula/m?lock_timeout=1234567", "lock_timeout no válido"},
        {"postgresql://aula/m?options=-c%20x", "parámetro desconocido en la dirección: options"},
        {"postgresql://aula/m?sslmode", "parámetro mal escrito"},
        {"postgresql://aula/m?sslrootcert=/a%20b", "valor no admitido en la dirección: sslrootcert=/a b"},
        {"postgresql://aula/m?application_name=a;b", "valor no admitido"},
    };
    for (const auto& [texto, error] : casos) {
        const std::string leido = Leido(texto);
        EXPECT_EQ(leido.rfind("error: ", 0), 0u) << texto << " -> " << leido;
        EXPECT_NE(leido.find(error), std::string::npos) << texto << " -> " << leido;
    }
}

TEST(Almacen, LasOpcionesDeConexionPonenLimiteATodaEsperaYNombreSalvoQueSeDen) {
    const auto opciones = [](const char* texto) {
        return bd::OpcionesConexion(*bd::LeerDireccion(texto).direccion);
    };
    EXPECT_EQ(opciones("postgresql://aula/m"),
              "connect_timeout=10;keepalives=1;keepalives_idle=5;keepalives_interval=2;keepalives_count=3;"
              "tcp_user_timeout=10000;application_name=vanta;options='-c statement_timeout=30s -c "
              "lock_timeout=5s -c idle_in_transaction_session_timeout=40s -c client_min_messages=error'");
    // Each limit as the address gives it; 0 is the default, never "forever".
    const std::string dadas = opciones(
        "postgresql://aula/m?sslmode=require&lock_timeout=2&connect_timeout=3&application_name=x&"
        "statement_timeout=60");
    EXPECT_EQ(dadas.substr(0, 34), "sslmode=require;application_name=x");
    for (const char* pieza :
         {";connect_timeout=3;", "tcp_user_timeout=3000;options", "statement_timeout=60s ",
          "lock_timeout=2s ", "idle_in_transaction_session_timeout=63s "})
        EXPECT_NE(dadas.find(pieza), std::string::npos) << pieza << " en " << dadas;
    EXPECT_EQ(opciones("postgresql://aula/m?connect_timeout=0&statement_timeout=0&lock_timeout=0"),
              opciones("postgresql://aula/m"));
    const bd::Esperas e = bd::EsperasDe(*bd::LeerDireccion("postgresql://a/m?statement_timeout=7").direccion);
    EXPECT_EQ(e.Respuesta(), 17);
    EXPECT_EQ(bd::CausaPostgreSQL("55P03", "ERROR:  canceling statement due to lock timeout", "", e),
              "otra sesión del servidor lo tiene bloqueado desde hace más de 5 s (lock_timeout); vuelva a "
              "intentarlo más tarde");
    EXPECT_EQ(bd::CausaPostgreSQL("57014", "ERROR:  canceling statement due to statement timeout", "", e),
              "el servidor ha cancelado la orden, que pasaba de 7 s (statement_timeout)");
    EXPECT_EQ(bd::CausaPostgreSQL("57014", "ERROR:  canceling statement due to user request", "", e),
              "error del servidor de la base de datos (canceling statement due to user request)");
    EXPECT_EQ(bd::CausaSinRespuesta(e).substr(0, 38), "el servidor no ha contestado en 17 s y");
}

TEST(Almacen, LasCausasDelServidorEnPalabrasDelUsuario) {
    using bd::CausaPostgreSQL;
    EXPECT_EQ(
        CausaPostgreSQL("42501", "ERROR:  permission denied for table x\n(42501)", "alumno"),
        "el usuario alumno no tiene permiso para ello en el servidor (pídalo a quien administra la base de "
        "datos)");
    EXPECT_EQ(CausaPostgreSQL("42501", "", "").substr(0, 28), "el usuario no tiene permiso ");
    for (const char* estado : {"57P01", "08006", "08003"})
        EXPECT_EQ(CausaPostgreSQL(estado, "FATAL:  terminating connection", ""), bd::kCausaConexionPerdida);
    EXPECT_EQ(CausaPostgreSQL("", "server closed the connection unexpectedly", ""),
              bd::kCausaConexionPerdida);
    EXPECT_EQ(CausaPostgreSQL(
                  "", "connection to server on socket \"/x\" failed: fe_sendauth: no password supplied", ""),
              bd::kCausaSinClave);
    EXPECT_EQ(CausaPostgreSQL("", "FATAL:  password authentication failed for user \"a\"", ""),
              bd::kCausaClaveRechazada);
    EXPECT_EQ(CausaPostgreSQL("", "FATAL:  la autentificación password falló para el usuario «a»", ""),
              bd::kCausaClaveRechazada);
    EXPECT_EQ(
        CausaPostgreSQL(
            "", "connection to server on socket \"/x\" failed: FATAL:  database \"m\" does not exist", ""),
        bd::kCausaNoHayBase);
    EXPECT_EQ(CausaPostgreSQL("",
                              "connection to server at \"aula\" (10.0.0.1), port 5432 failed: Connection "
                              "refused\n\tIs the server running",
                              ""),
              std::string(bd::kCausaSinServidor) +
                  " (connection to server at \"aula\" (10.0.0.1), port 5432 failed: Connection refused)");
    EXPECT_EQ(CausaPostgreSQL("25006", "", ""), "la base de datos del servidor es de solo lectura");
    EXPECT_EQ(CausaPostgreSQL("53100", "", ""), "el disco del servidor está lleno");
    EXPECT_EQ(CausaPostgreSQL("XX000", "ERROR:  algo raro\nDETAIL: más\n(XX000)", ""),
              "error del servidor de la base de datos (algo raro)");
    EXPECT_FALSE(bd::EsConexionPerdida("42501", "terminating connection"));
    EXPECT_FALSE(bd::FaltaClave("password authentication failed"));
}

TEST(Almacen, LaTablaDelServidorNumeraSusRegistrosComoSQLite) {
    const std::string tabla = bd::SQLCrearTabla(Motor::PostgreSQL);
    EXPECT_NE(tabla.find("\"imgDhs\" BYTEA, rowid BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY)"),
              std::string::npos);
    EXPECT_EQ(tabla.find("BLOB"), std::string::npos);
    EXPECT_EQ(bd::SQLCrearTabla(Motor::SQLite).find("rowid"), std::string::npos);
    EXPECT_EQ(bd::SQLInsertar(Motor::PostgreSQL), bd::SQLInsertar(Motor::SQLite) + " RETURNING rowid");
    // A server's inputs ask no right to update; a file may give an id again.
    EXPECT_EQ(bd::SQLGuardarEntradas(Motor::PostgreSQL),
              "INSERT INTO EntradasCalculo (Registro, Entradas) VALUES (?, ?)");
    EXPECT_EQ(bd::SQLGuardarEntradas(Motor::SQLite)
                  .find(bd::SQLGuardarEntradas(Motor::PostgreSQL) + " ON CONFLICT"),
              0u);
}

TEST(Almacen, LoQueLePasaAlArchivoSeDiceComoEs) {
    // A folder that cannot be written, though the file can, is not a file
    // that cannot be written.
    EXPECT_NE(bd::CausaSQLite(1544, "attempt to write a readonly database").find("la carpeta"),
              std::string::npos);
    EXPECT_EQ(bd::CausaSQLite(8, ""), "el archivo es de solo lectura");
    EXPECT_EQ(bd::CausaSQLite(99, "raro"), "error de la base de datos (raro)");
    for (int danado : {11, 26, 267}) EXPECT_TRUE(bd::EsDano(danado)) << danado;
    for (int otro : {1, 13, 1544}) EXPECT_FALSE(bd::EsDano(otro)) << otro;
    // A damaged file promises nothing of the records saved before.
    const std::string danado =
        bd::MsgArchivoDanado("/x/BD.sqlite", "Page 3: btreeInitPage() returns error code 11");
    EXPECT_EQ(danado.find("siguen"), std::string::npos);
    EXPECT_NE(danado.find("/x/BD.sqlite está dañado"), std::string::npos);
    EXPECT_NE(bd::MsgNoSeGuarda("x").find("siguen en la base de datos"), std::string::npos);
}

TEST(Almacen, TrasBorrarQuedaElSiguienteOElAnteriorSiEraElUltimo) {
    const int casos[][3] = {{0, 4, 0}, {1, 4, 1}, {3, 4, 2}, {0, 1, -1}, {0, 2, 0}, {1, 2, 0}};
    for (const auto& [posicion, cuenta, destino] : casos)
        EXPECT_EQ(bd::PosicionTrasBorrar(posicion, cuenta), destino) << posicion << " de " << cuenta;
}
