// Screen A-1: loading, the checks of "Siguiente >>" in their order, saving
// (first save with the starting rows, later saves), field behaviour, the
// rubro and activity pickers and the plant-name dialog.

#include "tests/support/Entorno.h"

#include "app/ModuloSQL.h"
#include "forms/general/FA1.h"
#include "forms/general/FA2.h"
#include "forms/general/FActividad.h"
#include "forms/general/FPlanta.h"
#include "forms/general/FRubros.h"
#include "platform/db/DbError.h"
#include "platform/db/Fechas.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Formato.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"
#include "tests/support/MenuDelTeclado.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace quorvel;
using quorvel::db::Value;
using quorvel::test::Control;
using quorvel::test::Cuenta;

namespace {

// CUIT of the company the environment starts with: a fresh page shows it in the CUIT box, and
// cuitAlSalir files it in Empresas under "EMPRESA VIEJA".
const QString kCuit = QStringLiteral("20-12345678/6");
// Message FA1 shows when it refuses a date, whether on leaving the box or on "Siguiente >>".
const QString kFecha = QStringLiteral("ERROR DE FECHA");

// Every read and write these tests make goes to the database that M().BaseA points to.
db::Database& A() {
    return *M().BaseA;
}

// Table and column are spliced into the text and only the id is bound. The string literals callers
// pass as the column become QString. The id defaults to the environment's establishment;
// plantaDeEstablecimientoNuevo passes 0.
Value LeeCampo(const QString& tabla, const QString& columna, int idEst = test::Entorno::IdEst) {
    return A().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE IdEst = ?").arg(columna, tabla),
                      {idEst});
}

// Goes through PaginaRegistro because Text1Control(i) is not always a QLineEdit: box 10 is a
// QPlainTextEdit, as movimientosConEnter shows.
QString Texto(FA1& p, int i) {
    return PaginaRegistro::TextoDe(p.Text1Control(i));
}
// Writes through the same helper as Texto, so it works on single-line and multi-line boxes alike.
void Escribe(FA1& p, int i, const QString& t) {
    PaginaRegistro::FijaTexto(p.Text1Control(i), t);
}

// A page that passes every check: an industrial establishment, pre-existing.
void LlenaValida(FA1& p) {
    // Index 0 of a pair is "Si" and 1 is "No". "Si" on pair 0 is the pre-existing answer that
    // shows the certificates block.
    p.Check(0)->setMarcada(0, true);
    p.IntText1(0)->setText(QStringLiteral("15"));
    p.IntText1(1)->setText(QStringLiteral("1511"));
    // The padding checks that the page trims before saving: primeraGrabacion reads back
    // "FRIGORIFICO".
    Escribe(p, 2, QStringLiteral("  FRIGORIFICO  "));
}

// The pickers as A-1 opens them from its code boxes, and "Correcto" with A-1
// taking the chosen row.
std::int32_t Codigo(FA1& p, int i) {
    // A code box's text as an integer, 0 when it does not parse; this is what the pickers are
    // opened with.
    return static_cast<std::int32_t>(ui::LeeEntero(p.IntText1(i)->Text()).value_or(0));
}
// Presses the picker's Command1(0) and, only if a row was chosen, hands its code and name to A-1.
// With nothing chosen the page is left untouched.
void Correcto(FA1& p, FRubros& r) {
    r.Command1_Click(0);
    if (const auto& fila = r.Elegida())
        p.EligeRubro(fila->codigo, fila->nombre);
}
void Correcto(FA1& p, FActividad& a) {
    a.Command1_Click(0);
    if (const auto& fila = a.Elegida())
        p.EligeActividad(fila->codigo, fila->nombre);
}

// Rows of a form A as the other screens would have left them.
void FilasFormularioA(int id) {
    // The establishment, certificates and medio rows of IdEst id, without an ADoReal row.
    // faltaFilaAlCargar and faltaFilaAlGrabar then remove one of them.
    A().exec(QStringLiteral("INSERT INTO AEstablecimiento (IdEst, Planta, Preexistente, CUIT, "
                            "CodRubro, CodActividad, Especifico) VALUES (?, 'P', 0, ?, 15, 1511, "
                            "'CARNES')"),
             {id, kCuit});
    A().exec(QStringLiteral("INSERT INTO ACertificados (IdEst) VALUES (?)"), {id});
    A().exec(QStringLiteral("INSERT INTO AMedio (IdEst) VALUES (?)"), {id});
}

} // namespace

// init opens a fresh environment and cleanup closes it, so no test sees another's rows or the M()
// state it left.
class TstFA1 : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    // On failure the databases' own error text is printed.
    void init() { QVERIFY2(entorno.abre(), qPrintable(entorno.bases->error())); }
    void cleanup() { entorno.cierra(); }

    void primeraVisita();
    void chequeosEnOrden();
    void primeraGrabacion();
    void reabreYModifica();
    void salirNoGraba();
    void grabacionTodoONada();
    void errorDelMotorAlSalirDeUnCampo();
    void cargaCasosLimite();
    void faltaFilaAlCargar_data();
    void faltaFilaAlCargar();
    void faltaFilaAlGrabar();
    void certificadoSigueAlNumero();
    void certificadosConTab();
    void fechaAlSalir_data();
    void fechaAlSalir();
    void bloqueCertificados();
    void teclasEnCodigos();
    void teclaQueAbreElSelector_data();
    void teclaQueAbreElSelector();
    void codigosSinSelector_data();
    void codigosSinSelector();
    void codigosAlSalir_data();
    void codigosAlSalir();
    void cuitAlSalir_data();
    void cuitAlSalir();
    void empresaSeleccionadaNoSeEdita();
    void movimientosConEnter();
    void selectorRubros();
    void selectorActividad();
    void plantaDeEstablecimientoNuevo();
    void nombreDePlanta_data();
    void nombreDePlanta();
};

// With no saved row Carga succeeds with ModoAlta -1, and all nine Si/No pairs start on "No". The
// CUIT and company name come from the current company; the other sixteen boxes are empty and the
// date shows the empty-date text.
void TstFA1::primeraVisita() {
    FA1 p;
    QVERIFY(p.Carga());
    QCOMPARE(M().ModoAlta, qint16(-1));
    QVERIFY(!p.Check(0)->si()->isChecked());
    QVERIFY(p.Check(0)->no()->isChecked());
    for (int n = 1; n <= 8; ++n) {
        QVERIFY(!p.Check(n)->si()->isChecked());
        QVERIFY(p.Check(n)->no()->isChecked());
    }
    QVERIFY(!p.BloqueCertificadosVisible());
    QCOMPARE(p.IntText1(0)->Text(), QStringLiteral("0"));
    QCOMPARE(p.IntText1(1)->Text(), QStringLiteral("0"));
    QCOMPARE(p.MaskEdBox1()->Text(), kCuit);
    QCOMPARE(Texto(p, 0), QStringLiteral("LACTEOS DEL SUR SA"));
    for (int i = 1; i <= 16; ++i)
        QCOMPARE(Texto(p, i), QString());
    QCOMPARE(p.DateText1(0)->Text(), ui::DateBox::TextoVacio());
    QCOMPARE(Control<QLabel>(&p, QStringLiteral("LabelTitulo_0"))->text(),
             QStringLiteral("A-1 Datos del Establecimiento"));
    QCOMPARE(p.Command1(0)->text(), QStringLiteral("Siguiente >>"));
    QCOMPARE(p.Command1(1)->text(), QStringLiteral("Salir"));
}

// Every check of "Siguiente >>" in its order; none of them saves anything.
void TstFA1::chequeosEnOrden() {
    FA1 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    ui::CapturaMensajes c;
    // Holds only if exactly the expected message appeared, the page stayed open and neither
    // AEstablecimiento nor ACertificados got a row. c.limpia() first drops messages from the
    // previous step.
    auto falla = [&](const QString& mensaje) {
        c.limpia();
        c.espera(mensaje);
        p.Command1_Click(0);
        return c.ok() && !p.cerrada() && Cuenta(A(), QStringLiteral("AEstablecimiento")) == 0 &&
               Cuenta(A(), QStringLiteral("ACertificados")) == 0;
    };

    // Unticking "No" leaves pair 0 unanswered, the first check "Siguiente >>" makes.
    p.Check(0)->setMarcada(1, false);
    QVERIFY(falla(QStringLiteral("DEBE MARCAR SI LA INDUSTRIA ES A INSTALARSE O PREEXISTENTE")));
    p.Check(0)->setMarcada(0, true);

    const char* servicios[4] = {"DEBE MARCAR RED AGUA, SI O NO", "DEBE MARCAR GAS NATURAL, SI O NO",
                                "DEBE MARCAR CLOACAS, SI O NO",
                                "DEBE MARCAR ELECTRICIDAD, SI O NO"};
    // All four service pairs are unanswered first. The loop then answers them one at a time so
    // each following message can surface. s % 2 alternates the answer: Agua gets "Si", Gas "No",
    // Cloacas "Si", Electricidad "No".
    for (int s = 0; s < 4; ++s)
        p.Check(5 + s)->setMarcada(1, false);
    for (int s = 0; s < 4; ++s) {
        QVERIFY2(falla(QString::fromLatin1(servicios[s])), servicios[s]);
        p.Check(5 + s)->setMarcada(s % 2, true);
    }

    // A name of blanks only counts as missing, and the box is cleared by the check.
    Escribe(p, 0, QStringLiteral("   "));
    QVERIFY(falla(QStringLiteral("FALTA INGRESAR LA RAZON SOCIAL (Punto 1.1)")));
    QCOMPARE(Texto(p, 0), QString());
    // With a company selected the focus passes on to the rubro.
    QVERIFY(p.IntText1(0)->hasFocus());
    Escribe(p, 0, QStringLiteral("LACTEOS DEL SUR SA"));

    // Rubro 0 has no activity 0.
    QVERIFY(falla(QStringLiteral("DEBE INGRESAR UNA ACTIVIDAD")));
    // Rubro 15 with the activity still at 0 reaches the next check. Its message is the rubro one,
    // but the focus goes to the activity box.
    p.IntText1(0)->setText(QStringLiteral("15"));
    QVERIFY(falla(QStringLiteral("FALTA INGRESAR EL RUBRO GENERAL (Punto 1.2)")));
    QVERIFY(p.IntText1(1)->hasFocus());
    p.IntText1(1)->setText(QStringLiteral("1511"));

    Escribe(p, 2, QStringLiteral("  "));
    QVERIFY(falla(QStringLiteral("FALTA INGRESAR EL RUBRO ESPECÍFICO")));
    QVERIFY(p.Text1Control(2)->hasFocus());
    Escribe(p, 2, QStringLiteral("FRIGORIFICO"));

    // Clearing with the mask off and putting it back leaves only the mask's literals, so ClipText
    // comes back empty.
    p.MaskEdBox1()->setMask(QString());
    p.MaskEdBox1()->setText(QString());
    p.MaskEdBox1()->setMask(QStringLiteral("##-########/#"));
    QVERIFY(falla(QStringLiteral("FALTA INGRESAR EL NUMERO DE CUIT (Punto 1.4)")));
    QCOMPARE(p.MaskEdBox1()->ClipText(), QString());
    p.MaskEdBox1()->setText(kCuit);

    // Only real dates are stored, even when the box was never left.
    Escribe(p, 6, QStringLiteral("77"));
    // Set without ever entering the box, so only the save's own date check can catch February 31.
    p.DateText1(0)->setText(QStringLiteral("31/02/2001"));
    QVERIFY(falla(kFecha));
    QVERIFY(p.DateText1(0)->vacia());

    // Every check now passes. Number "77" with its date cleared is accepted, the page closes and
    // exactly one establishment row exists.
    c.limpia();
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(p.cerrada());
    QCOMPARE(Cuenta(A(), QStringLiteral("AEstablecimiento")), 1);
}

void TstFA1::primeraGrabacion() {
    FA1 p;
    QVERIFY(p.Carga());
    LlenaValida(p);
    Escribe(p, 3, QStringLiteral(" JUAN PEREZ "));
    Escribe(p, 4, QStringLiteral("12"));
    Escribe(p, 6, QStringLiteral(" R-55 "));
    p.DateText1(0)->setText(QStringLiteral("05/03/2001"));
    Escribe(p, 7, QStringLiteral("F-9"));
    Escribe(p, 10, QStringLiteral(" GANADERIA\nTAMBOS "));
    // Agua and Electricidad "Si". Gas stays on "No" and is saved as 0 below.
    p.Check(5)->setMarcada(0, true);
    p.Check(8)->setMarcada(0, true);
    Escribe(p, 15, QStringLiteral("SALA 1"));
    // A block hidden again keeps and saves its values.
    p.Check(0)->setMarcada(1, true);
    // The block is hidden, yet the certificate values typed above still reach ACertificados.
    QVERIFY(!p.BloqueCertificadosVisible());

    ui::CapturaMensajes c;
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(p.cerrada());
    // After a successful save the page creates the next screen, which is FA2.
    auto siguiente = p.creaSiguiente();
    QVERIFY(dynamic_cast<FA2*>(siguiente.get()));

    // The first save creates one row in each of the four tables, ADoReal included even though this
    // page has no box for it.
    for (const char* t : {"AEstablecimiento", "ACertificados", "ADoReal", "AMedio"})
        QVERIFY2(Cuenta(A(), QLatin1String(t)) == 1, t);
    const QString est = QStringLiteral("AEstablecimiento");
    // The plant name is not typed on this page; it comes from the environment's current
    // establishment.
    QCOMPARE(LeeCampo(est, "Planta"), Value("PLANTA NORTE"));
    // "No" on pair 0, ticked last above, is saved as Preexistente 0.
    QCOMPARE(LeeCampo(est, "Preexistente"), Value(0));
    QCOMPARE(LeeCampo(est, "CUIT"), Value(kCuit));
    QCOMPARE(LeeCampo(est, "CodRubro"), Value(15));
    QCOMPARE(LeeCampo(est, "CodActividad"), Value(1511));
    // Boxes are saved trimmed, " JUAN PEREZ " becoming "JUAN PEREZ"; an untouched box such as
    // Actas is saved as empty text.
    QCOMPARE(LeeCampo(est, "Apoderados"), Value("JUAN PEREZ"));
    QCOMPARE(LeeCampo(est, "Estatutos"), Value("12"));
    QCOMPARE(LeeCampo(est, "Actas"), Value(""));
    QCOMPARE(LeeCampo(est, "Especifico"), Value("FRIGORIFICO"));

    const QString cert = QStringLiteral("ACertificados");
    // Radicacion is 1 because its number R-55 set the pair to "Si". Funcionamiento has a number
    // and no date, so FuFecha stays Null.
    QCOMPARE(LeeCampo(cert, "Radicacion"), Value(1));
    QCOMPARE(LeeCampo(cert, "RaNro"), Value("R-55"));
    QCOMPARE(LeeCampo(cert, "RaFecha").toDate(), QDate(2001, 3, 5));
    QCOMPARE(LeeCampo(cert, "Funcionamiento"), Value(1));
    QCOMPARE(LeeCampo(cert, "FuNro"), Value("F-9"));
    QVERIFY(LeeCampo(cert, "FuFecha").isNull());
    // The third certificate had no number, so its flag is 0 and its number empty text.
    QCOMPARE(LeeCampo(cert, "Subsistencia"), Value(0));
    QCOMPARE(LeeCampo(cert, "SuNro"), Value(""));

    const QString medio = QStringLiteral("AMedio");
    // Multi-line text is trimmed only at its ends; the inner line break is kept.
    QCOMPARE(LeeCampo(medio, "PAE"), Value("GANADERIA\nTAMBOS"));
    QCOMPARE(LeeCampo(medio, "Agua"), Value(1));
    QCOMPARE(LeeCampo(medio, "Gas"), Value(0));
    QCOMPARE(LeeCampo(medio, "Electricidad"), Value(1));
    QCOMPARE(LeeCampo(medio, "Salas"), Value("SALA 1"));
    QCOMPARE(LeeCampo(medio, "Accesos"), Value("")); // empty text, not Null
    // The ADoReal row is created with its columns left Null.
    QVERIFY(LeeCampo(QStringLiteral("ADoReal"), "Calle").isNull());

    // A successful save also makes the page's CUIT and company name the current ones on M().
    QCOMPARE(M().CuitActual, kCuit);
    QCOMPARE(M().RazonSocialActual, QStringLiteral("LACTEOS DEL SUR SA"));
}

void TstFA1::reabreYModifica() {
    {
        FA1 p;
        QVERIFY(p.Carga());
        LlenaValida(p);
        Escribe(p, 6, QStringLiteral("R-55"));
        p.DateText1(0)->setText(QStringLiteral("05/03/2001"));
        Escribe(p, 16, QStringLiteral("ESCUELA 4"));
        ui::CapturaMensajes c;
        p.Command1_Click(0);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QVERIFY(p.cerrada());
    }
    FA1 p;
    QVERIFY(p.Carga());
    // A saved row makes Carga report ModoAlta 0, the mode of later saves.
    QCOMPARE(M().ModoAlta, qint16(0));
    QVERIFY(p.Check(0)->si()->isChecked());
    QVERIFY(p.BloqueCertificadosVisible());
    QCOMPARE(p.IntText1(0)->Text(), QStringLiteral("15"));
    QCOMPARE(p.IntText1(1)->Text(), QStringLiteral("1511"));
    // After loading the description holds the activity alone.
    QCOMPARE(Texto(p, 1),
             QStringLiteral("MATANZA DE GANADO Y PROCESAMIENTO DE CARNE Y PRODUCTOS CÁRNICOS"));
    QCOMPARE(Texto(p, 2), QStringLiteral("FRIGORIFICO"));
    QCOMPARE(Texto(p, 6), QStringLiteral("R-55"));
    QCOMPARE(p.DateText1(0)->Text(), QStringLiteral("05/03/2001"));
    // Pair 1 loads "Si" because RaNro is filled; pair 2 has no number and loads "No".
    QVERIFY(p.Check(1)->si()->isChecked());
    QVERIFY(p.Check(2)->no()->isChecked());
    QCOMPARE(Texto(p, 16), QStringLiteral("ESCUELA 4"));
    QCOMPARE(p.MaskEdBox1()->Text(), kCuit);

    // The second save updates the existing rows: each table still holds one row, and EstEdu has
    // the new text.
    Escribe(p, 16, QStringLiteral("ESCUELA 5"));
    ui::CapturaMensajes c;
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    for (const char* t : {"AEstablecimiento", "ACertificados", "ADoReal", "AMedio"})
        QVERIFY2(Cuenta(A(), QLatin1String(t)) == 1, t);
    QCOMPARE(LeeCampo(QStringLiteral("AMedio"), "EstEdu"), Value("ESCUELA 5"));
}

void TstFA1::salirNoGraba() {
    FA1 p;
    QVERIFY(p.Carga());
    LlenaValida(p);
    // "Salir" closes without a next screen and writes none of the four tables, even when the page
    // would pass every check.
    p.Command1_Click(1);
    QVERIFY(p.cerrada());
    QVERIFY(!p.tieneSiguiente());
    for (const char* t : {"AEstablecimiento", "ACertificados", "ADoReal", "AMedio"})
        QVERIFY2(Cuenta(A(), QLatin1String(t)) == 0, t);
}

// The first save writes its row and the starting rows together or not at all;
// the engine's error is one message naming the file, and the page stays open.
void TstFA1::grabacionTodoONada() {
    FA1 p;
    QVERIFY(p.Carga());
    LlenaValida(p);
    // Dropping AMedio after Carga makes the save fail only at that table's write.
    A().exec(QStringLiteral("DROP TABLE AMedio"));
    ui::CapturaMensajes c;
    p.Command1_Click(0);
    // Exactly one message, starting "ERROR AL GRABAR: " and naming FA.mdb.
    QCOMPARE(c.mensajes().size(), 1);
    const QString texto = c.mensajes().constFirst().texto;
    QVERIFY2(texto.startsWith(QStringLiteral("ERROR AL GRABAR: ")) &&
                 texto.contains(QStringLiteral("FA.mdb"), Qt::CaseInsensitive),
             qPrintable(texto));
    c.limpia();
    QVERIFY(!p.cerrada());
    // The rows written before the failing one are absent as well, and the page stays open for
    // another try.
    for (const char* t : {"AEstablecimiento", "ACertificados", "ADoReal"})
        QVERIFY2(Cuenta(A(), QLatin1String(t)) == 0, t);
}

// A lookup on leaving a box that the engine refuses is one message naming the
// file; the page stays as it was.
void TstFA1::errorDelMotorAlSalirDeUnCampo() {
    FA1 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    p.IntText1(0)->setText(QStringLiteral("15"));
    // The box must hold the focus so that moving it to Text1(3) counts as leaving and runs the
    // rubro lookup.
    p.IntText1(0)->setFocus();
    // Dropped after Carga, so loading succeeds and only the lookup on leaving fails.
    A().exec(QStringLiteral("DROP TABLE Rubros"));
    ui::CapturaMensajes c;
    p.Text1(3)->setFocus();
    QCOMPARE(c.mensajes().size(), 1);
    const QString texto = c.mensajes().constFirst().texto;
    QVERIFY2(texto.startsWith(QStringLiteral("ERROR AL LEER: ")) &&
                 texto.contains(QStringLiteral("FA.mdb"), Qt::CaseInsensitive),
             qPrintable(texto));
    c.limpia();
    QVERIFY(!p.cerrada());
    // After the engine error the code stays 15, unlike an unknown rubro, which codigosAlSalir
    // shows being reset to 0.
    QCOMPARE(p.IntText1(0)->Text(), QStringLiteral("15"));
}

void TstFA1::cargaCasosLimite() {
    // Null flags load as "Preexistente" and "Si"; a rubro without its Rubros
    // row loads as 0 and the activity is then looked up under rubro 0; a
    // certificate with a number and no date shows "Si" and the empty date.
    A().exec(QStringLiteral("INSERT INTO AEstablecimiento (IdEst, Preexistente, CUIT, CodRubro, "
                            "CodActividad) VALUES (7, NULL, ?, 99, 5020)"),
             {kCuit});
    // Radicacion is 0 but RaNro is 'X1', and Funcionamiento is 1 but FuNro is Null. The load
    // follows the numbers: pair 1 shows "Si" and pair 2 "No". Neither stored date value is
    // displayed.
    A().exec(QStringLiteral("INSERT INTO ACertificados (IdEst, Radicacion, RaNro, RaFecha, "
                            "Funcionamiento, FuNro, FuFecha) VALUES (7, 0, 'X1', 0, 1, NULL, "
                            "40000)"));
    // Agua Null loads as "Si" (Check 5) and Gas 0 as "No" (Check 6).
    A().exec(QStringLiteral("INSERT INTO AMedio (IdEst, Agua, Gas) VALUES (7, NULL, 0)"));
    FA1 p;
    QVERIFY(p.Carga());
    QVERIFY(p.Check(0)->si()->isChecked());
    QVERIFY(p.BloqueCertificadosVisible());
    // Rubro 99 has no Rubros row and loads as 0. Activity 5020 is kept and described from rubro
    // 0's list.
    QCOMPARE(p.IntText1(0)->Text(), QStringLiteral("0"));
    QCOMPARE(p.IntText1(1)->Text(), QStringLiteral("5020"));
    QCOMPARE(Texto(p, 1), QStringLiteral("MANTENIMIENTO Y REPARACIÓN DE VEHÍCULOS AUTOMOTORES"));
    QCOMPARE(Texto(p, 2), QString()); // Especifico is Null
    QVERIFY(p.Check(1)->si()->isChecked());
    QCOMPARE(p.DateText1(0)->Text(), ui::DateBox::TextoVacio());
    QVERIFY(p.Check(2)->no()->isChecked()); // flag 1 without a number
    QCOMPARE(p.DateText1(1)->Text(), ui::DateBox::TextoVacio());
    QVERIFY(p.Check(5)->si()->isChecked());
    QVERIFY(p.Check(6)->no()->isChecked());
    // A save stops at the missing specific rubro.
    ui::CapturaMensajes c;
    // Loading does not fill the Null Especifico, so the save stops at that check and nothing is
    // written.
    c.espera(QStringLiteral("FALTA INGRESAR EL RUBRO ESPECÍFICO"));
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));

    // A pair without its Actividad row loads as 0 and 0 with no description.
    A().exec(QStringLiteral("UPDATE AEstablecimiento SET CodRubro = 15, CodActividad = 5020"));
    FA1 q;
    QVERIFY(q.Carga());
    QCOMPARE(q.IntText1(0)->Text(), QStringLiteral("0"));
    QCOMPARE(q.IntText1(1)->Text(), QStringLiteral("0"));
    QCOMPARE(Texto(q, 1), QString());
}

// One row per table whose missing row blocks loading, with the message each one gives.
void TstFA1::faltaFilaAlCargar_data() {
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("certificados") << "ACertificados"
                                  << "ERROR ARCHIVO CERTIFICADOS";
    QTest::newRow("medios") << "AMedio"
                            << "ERROR ARCHIVO MEDIOS";
}

void TstFA1::faltaFilaAlCargar() {
    QFETCH(QString, tabla);
    QFETCH(QString, mensaje);
    FilasFormularioA(test::Entorno::IdEst);
    // The row of the starting set is deleted, so Carga finds no row in that table.
    A().exec(QStringLiteral("DELETE FROM ") + tabla);
    FA1 p;
    ui::CapturaMensajes c;
    c.espera(mensaje);
    // Carga returns false after showing the table's message; the page is not usable.
    QVERIFY(!p.Carga());
    QVERIFY2(c.ok(), qPrintable(c.informe()));
}

void TstFA1::faltaFilaAlGrabar() {
    FilasFormularioA(test::Entorno::IdEst);
    FA1 p;
    QVERIFY(p.Carga());
    // The medio row disappears between load and save, so the save cannot find it.
    A().exec(QStringLiteral("DELETE FROM AMedio"));
    Escribe(p, 3, QStringLiteral("NUEVO"));
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("ERROR EN ARCHIVO MEDIOS"));
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // The page closes without a next screen after the message.
    QVERIFY(p.cerrada());
    QVERIFY(!p.tieneSiguiente());
    // Apoderados is still Null, as FilasFormularioA left it: the "NUEVO" typed into box 3 was not
    // saved.
    QVERIFY(LeeCampo(QStringLiteral("AEstablecimiento"), "Apoderados").isNull());
}

// The "Si"/"No" pair of a certificate follows its number; a date needs a number.
void TstFA1::certificadoSigueAlNumero() {
    FA1 p;
    QVERIFY(p.Carga());
    p.Check(0)->setMarcada(0, true);
    QVERIFY(test::Activa(&p));
    QCheckBox* si = p.Check(1)->si();
    QLineEdit* numero = p.Text1(6);
    ui::DateBox* fecha = p.DateText1(0);

    // Clicking "Si" with an empty number is undone: the pair stays on "No".
    si->click();
    QVERIFY(!si->isChecked());
    QVERIFY(p.Check(1)->no()->isChecked());

    // No date can be typed without a number.
    fecha->setFocus();
    QVERIFY(numero->hasFocus());

    // Typed text is upper-cased, the pair turns "Si" and the tooltip repeats the text. After that,
    // clicking "No" cannot undo the "Si".
    QTest::keyClicks(numero, QStringLiteral("ab1"));
    QCOMPARE(numero->text(), QStringLiteral("AB1"));
    QVERIFY(si->isChecked());
    QCOMPARE(numero->toolTip(), QStringLiteral("AB1"));
    p.Check(1)->no()->click();
    QVERIFY(si->isChecked());

    // Leaving a filled number goes to its date; leaving the empty date returns.
    p.Text1(7)->setFocus();
    QVERIFY(fecha->hasFocus());
    p.Text1(7)->setFocus();
    QVERIFY(numero->hasFocus());

    // With a date present, erasing the number turns the pair back to "No". Leaving then clears the
    // date, and the focus moves on past it because there is no number.
    fecha->setText(QStringLiteral("01/01/2000"));
    numero->selectAll();
    QTest::keyClick(numero, Qt::Key_Backspace);
    QVERIFY(p.Check(1)->no()->isChecked());
    QVERIFY(!si->isChecked());
    p.Text1(7)->setFocus();
    QVERIFY(fecha->vacia());
    QVERIFY(p.Text1(7)->hasFocus());
}

// Tab and Shift+Tab over the certificate rows: Tab from an empty number goes
// past its date, so the rows below and the buttons are reached; a number with
// an empty date sends the focus to the date either way, and back from it; a
// date entered by Tab is selected whole.
void TstFA1::certificadosConTab() {
    FA1 p;
    QVERIFY(p.Carga());
    p.Check(0)->setMarcada(0, true);
    QVERIFY(test::Activa(&p));
    ui::CapturaMensajes c;
    // Sends Tab or Shift+Tab to whatever holds the focus and processes events so any redirect of
    // the focus settles. It returns the widget that ends up focused.
    const auto tab = [](bool adelante) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        adelante ? Qt::NoModifier : Qt::ShiftModifier);
        QApplication::processEvents();
        return QApplication::focusWidget();
    };

    // Every number empty: Tab from the first reaches 1.8, never a date.
    p.Text1(6)->setFocus(Qt::TabFocusReason);
    QList<QWidget*> vistos;
    // At most 20 steps, so a focus loop fails the test instead of hanging it.
    for (int i = 0; i < 20 && !p.Text1Control(10)->hasFocus(); ++i)
        vistos << tab(true);
    QVERIFY(p.Text1Control(10)->hasFocus());
    for (int k = 0; k < 4; ++k) {
        QVERIFY2(!vistos.contains(p.DateText1(k)), qPrintable(QString::number(k)));
        // Text1(6) is skipped because it was the start, not a visited widget. Each later number, 7
        // to 9, must have been passed through.
        QVERIFY2(k == 0 || vistos.contains(p.Text1(6 + k)), qPrintable(QString::number(k)));
    }

    // A number and an empty date, going back: to the date, and from it back to the number.
    p.Text1(7)->setText(QStringLiteral("N2"));
    p.Text1(7)->setFocus(Qt::TabFocusReason);
    // Shift+Tab from a number whose date is empty lands on that date even though the date comes
    // after it. Shift+Tab on the date, and Tab from the number, only move between the two.
    QCOMPARE(tab(false), p.DateText1(1));
    QCOMPARE(tab(false), p.Text1(7));
    QCOMPARE(tab(true), p.DateText1(1));
    QCOMPARE(tab(true), p.Text1(7));

    // With its date typed, the number lets the focus go back; Tab enters the
    // date with its text selected whole.
    p.DateText1(1)->setText(QStringLiteral("05/03/2001"));
    // Once the date holds a value, Shift+Tab leaves the number for the widget before it.
    QWidget* antes = tab(false);
    QVERIFY(antes != p.DateText1(1) && antes != p.Text1(7));
    p.Text1(7)->setFocus(Qt::TabFocusReason);
    QCOMPARE(tab(true), p.DateText1(1));
    QCOMPARE(p.DateText1(1)->selectedText(), QStringLiteral("05/03/2001"));
    // Not one message: empty dates passed through by Tab raise no date error.
    QVERIFY2(c.mensajes().isEmpty(), qPrintable(c.textos().join(u'|')));
}

void TstFA1::fechaAlSalir_data() {
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("queda"); // empty: refused with "ERROR DE FECHA"
    QTest::newRow("valida") << "05032001"
                            << "05/03/2001";
    QTest::newRow("bisiesto") << "29022000"
                              << "29/02/2000";
    QTest::newRow("31 de febrero") << "31022001"
                                   << "";
    // 1900 is not a leap year, so its February 29 is refused.
    QTest::newRow("29/02/1900") << "29021900"
                                << "";
    QTest::newRow("mes 13") << "01132001"
                            << "";
    // Six digits leave the mask incomplete, which also counts as an invalid date.
    QTest::newRow("incompleta") << "050320"
                                << "";
}

void TstFA1::fechaAlSalir() {
    QFETCH(QString, tecleado);
    QFETCH(QString, queda);
    FA1 p;
    QVERIFY(p.Carga());
    p.Check(0)->setMarcada(0, true);
    QVERIFY(test::Activa(&p));
    // A number is needed first; without one the date box hands the focus back
    // (certificadoSigueAlNumero).
    p.Text1(6)->setText(QStringLiteral("N1"));
    ui::DateBox* fecha = p.DateText1(0);
    fecha->setFocus();
    QVERIFY(fecha->hasFocus());
    // The cursor goes to the start so the keystrokes fill the mask from its first position.
    fecha->setCursorPosition(0);
    QTest::keyClicks(fecha, tecleado);
    ui::CapturaMensajes c;
    if (queda.isEmpty())
        c.espera(kFecha);
    // Leaving the box runs the date check. A refused date empties the box after the message; an
    // accepted one keeps the masked text.
    p.Text1(7)->setFocus();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    if (queda.isEmpty())
        QVERIFY(fecha->vacia());
    else
        QCOMPARE(fecha->Text(), queda);
}

void TstFA1::bloqueCertificados() {
    FA1 p;
    QVERIFY(p.Carga());
    QVERIFY(!p.BloqueCertificadosVisible());
    p.Check(0)->setMarcada(0, true);
    QVERIFY(p.BloqueCertificadosVisible());
    QVERIFY(!p.Text1(6)->isHidden());
    // Typed while the block is shown, then hidden; the text and its "Si" are still there once the
    // block is shown again.
    p.Text1(8)->setText(QStringLiteral("S-3"));
    p.Check(0)->setMarcada(1, true);
    QVERIFY(!p.BloqueCertificadosVisible());
    QVERIFY(p.Text1(8)->isHidden());
    QVERIFY(p.DateText1(3)->isHidden());
    QVERIFY(p.Check(4)->si()->isHidden());
    p.Check(0)->setMarcada(0, true);
    QCOMPARE(p.Text1(8)->text(), QStringLiteral("S-3"));
    // Pair 3 follows number 8. Certificate k uses Text1(6 + k), Check(1 + k) and DateText1(k).
    QVERIFY(p.Check(3)->si()->isChecked());
    // Unticking the ticked box leaves the pair unanswered and hides the block.
    p.Check(0)->setMarcada(0, false);
    QVERIFY(!p.Check(0)->contestado());
    QVERIFY(!p.BloqueCertificadosVisible());
}

// The codes change only through the pickers: any key but Enter and Esc opens
// the picker, and typed characters are dropped.
void TstFA1::teclasEnCodigos() {
    FA1 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    QStringList abiertos;
    // Replaces the showing of every dialog: it records the dialog's name and returns Rejected, so
    // no code can change.
    ui::Cadena::FijaMuestra([&](QDialog& d) {
        abiertos << d.objectName();
        return int(QDialog::Rejected);
    });
    tallix::TalEdit* rubro = p.IntText1(0);
    rubro->setFocus();
    // Four keys of different kinds, each opening FRubros; the code is still "0" afterwards.
    QTest::keyClick(rubro->textBox(), Qt::Key_5);
    QTest::keyClick(rubro->textBox(), Qt::Key_A);
    QTest::keyClick(rubro->textBox(), Qt::Key_Space);
    QTest::keyClick(rubro->textBox(), Qt::Key_F2);
    QCOMPARE(abiertos, QStringList(4, QStringLiteral("FRubros")));
    QCOMPARE(rubro->Text(), QStringLiteral("0"));
    // Esc opens no picker and keeps the focus in the box.
    QTest::keyClick(rubro->textBox(), Qt::Key_Escape);
    QVERIFY(rubro->hasFocus());
    ui::CapturaMensajes c; // leaving the rubro box looks the code up
    // Return opens no picker and moves on to the activity box, which then opens FActividad for
    // "B": five pickers in all.
    QTest::keyClick(rubro->textBox(), Qt::Key_Return);
    QVERIFY(p.IntText1(1)->hasFocus());
    QTest::keyClick(p.IntText1(1)->textBox(), Qt::Key_B);
    QCOMPARE(abiertos.size(), 5);
    QCOMPARE(abiertos.last(), QStringLiteral("FActividad"));
    QVERIFY2(c.ok(), qPrintable(c.informe()));
}

void TstFA1::teclaQueAbreElSelector_data() {
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificadores");
    QTest::newRow("signo menos") << int(Qt::Key_Minus) << int(Qt::NoModifier);
    QTest::newRow("signo más") << int(Qt::Key_Plus) << int(Qt::NoModifier);
    QTest::newRow("cifra") << int(Qt::Key_5) << int(Qt::NoModifier);
    QTest::newRow("retroceso") << int(Qt::Key_Backspace) << int(Qt::NoModifier);
    QTest::newRow("suprimir") << int(Qt::Key_Delete) << int(Qt::NoModifier);
    QTest::newRow("pegar") << int(Qt::Key_V) << int(Qt::ControlModifier);
    QTest::newRow("pegar con Mayúsculas+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
}

// The key that opened the picker has done its work: the code is the one chosen there, whether
// the box was entered by Tab (its text selected) or not; no sign, deletion or paste follows it.
void TstFA1::teclaQueAbreElSelector() {
    QFETCH(int, tecla);
    QFETCH(int, modificadores);
    FA1 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    // With "99" on the clipboard, a paste that reached the box would leave 99 instead of the
    // picked 15.
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    int abiertos = 0;
    ui::Cadena::FijaMuestra([&](QDialog& d) {
        ++abiertos;
        // Moves from the row of rubro 0 to the next one, rubro 15 (selectorRubros), and presses
        // "Correcto".
        if (auto* r = qobject_cast<FRubros*>(&d)) {
            r->Data1()->MoveNext();
            r->Command1_Click(0);
        }
        return d.result();
    });
    tallix::TalEdit* rubro = p.IntText1(0);
    // Once with the whole text selected, as when entered by Tab, and once with the cursor at the
    // start.
    for (const bool elegido : {true, false}) {
        rubro->setText(QStringLiteral("0"));
        rubro->setFocus();
        if (elegido)
            rubro->textBox()->selectAll();
        else
            rubro->textBox()->setCursorPosition(0);
        QTest::keyClick(rubro->textBox(), Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
        // Exactly "15": the key that opened the picker added no sign or digit, deleted nothing and
        // pasted nothing.
        QCOMPARE(rubro->Text(), QStringLiteral("15"));
    }
    // One picker per pass.
    QCOMPARE(abiertos, 2);
}

void TstFA1::codigosSinSelector_data() {
    QTest::addColumn<int>("caja");
    // 0 to 2 the menu as the keyboard asks for it, 3 a right click, 4 Ctrl+C, 5 Ctrl+Insert,
    // 6 Ctrl+A, 7 the middle button
    QTest::addColumn<int>("camino");
    // Box 0 is the rubro and box 1 the activity; each gets the three keyboard menu requests and
    // five other paths.
    for (const int caja : {0, 1}) {
        const QString que = caja == 0 ? QStringLiteral("rubro, ") : QStringLiteral("actividad, ");
        for (int camino = 0; camino < 3; ++camino)
            QTest::newRow(
                qPrintable(que + QLatin1String(test::NombreDe(test::kPedidosDeMenu[camino]))))
                << caja << camino;
        const char* const otros[] = {"clic derecho", "Ctrl+C", "Ctrl+Insert", "Ctrl+A",
                                     "botón del medio"};
        for (int k = 0; k < 5; ++k)
            QTest::newRow(qPrintable(que + QString::fromUtf8(otros[k]))) << caja << 3 + k;
    }
}

// The code boxes' menu, however it is asked for, offers only what leaves the code as it is
// (copy, select all), and the keys of those entries do what the entries do, without a picker:
// no paste, cut or deletion goes round the picker, nor does the middle button paste a code.
void TstFA1::codigosSinSelector() {
    QFETCH(int, caja);
    QFETCH(int, camino);
    FA1 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    int abiertos = 0;
    ui::Cadena::FijaMuestra([&](QDialog&) {
        ++abiertos;
        return int(QDialog::Rejected);
    });
    // Codes 15 and 1511, so an unchanged code is told apart from one reset to 0.
    LlenaValida(p);
    tallix::TalEdit* codigo = p.IntText1(caja);
    const QString valor = codigo->Text();
    codigo->setFocus();
    QLineEdit* box = codigo->textBox();
    QVERIFY(box->hasFocus());
    box->setCursorPosition(0);
    QClipboard* portapapeles = QGuiApplication::clipboard();
    // Any paste into the box would put "99" in it.
    portapapeles->setText(QStringLiteral("99"));
    const QPoint centro = box->mapToGlobal(box->rect().center());
    // Paths 0 to 3 open the context menu and check its entries; 7 is the middle button; 4 to 6 are
    // keys.
    if (camino <= 3) {
        QMenu* menu = nullptr;
        if (camino < 3) {
            menu = test::PideMenu(box, test::kPedidosDeMenu[camino], centro);
        } else {
            QContextMenuEvent clic(QContextMenuEvent::Mouse, box->rect().center(), centro);
            QCoreApplication::sendEvent(box, &clic);
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        }
        QVERIFY(menu);
        QStringList ofrecidas;
        for (const QAction* a : menu->actions())
            if (!a->isSeparator())
                ofrecidas << test::LeeEntrada(a).nombre;
        menu->close();
        QApplication::processEvents();
        // Uses Qt's own QLineEdit translations with the '&' removed, so the names match under any
        // language.
        const auto nombre = [](const char* texto) {
            return QCoreApplication::translate("QLineEdit", texto).remove(QLatin1Char('&'));
        };
        // Exactly two entries, Copy then Select All. Triggering each must leave the code as it
        // was.
        QCOMPARE(ofrecidas, (QStringList{nombre("&Copy"), nombre("Select All")}));
        for (const QString& entrada : ofrecidas) {
            QVERIFY(test::EligeEntrada(box, entrada));
            QCOMPARE(codigo->Text(), valor);
        }
    } else if (camino == 7) {
        // Some displays have no selection clipboard to paste from with the middle button.
        if (!portapapeles->supportsSelection())
            QSKIP("no mouse selection to paste on this display");
        portapapeles->setText(QStringLiteral("99"), QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, {}, box->rect().center());
        QCOMPARE(portapapeles->text(), QStringLiteral("99"));
    } else {
        // Ctrl+C and Ctrl+Insert copy the selected text, so it is selected first. Path 6 (Ctrl+A)
        // has to select it by itself.
        if (camino != 6)
            box->selectAll();
        QTest::keyClick(box,
                        camino == 5   ? Qt::Key_Insert
                        : camino == 4 ? Qt::Key_C
                                      : Qt::Key_A,
                        Qt::ControlModifier);
        if (camino == 6)
            QCOMPARE(box->selectedText(), valor);
        else
            QCOMPARE(portapapeles->text(), valor);
    }
    // Whatever the path, the code is unchanged and no picker was opened.
    QCOMPARE(codigo->Text(), valor);
    QCOMPARE(abiertos, 0);
}

void TstFA1::codigosAlSalir_data() {
    QTest::addColumn<int>("caja"); // the code box left
    QTest::addColumn<QString>("rubro");
    QTest::addColumn<QString>("actividad");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("rubroQueda");
    QTest::addColumn<QString>("actividadQueda");
    QTest::addColumn<QString>("descripcion");
    const QString alimentos = QStringLiteral("ELABORACIÓN DE PRODUCTOS ALIMENTICIOS Y BEBIDAS");
    const QString matanza =
        QStringLiteral("MATANZA DE GANADO Y PROCESAMIENTO DE CARNE Y PRODUCTOS CÁRNICOS");
    // An unknown rubro is reported and reset to 0; the activity is kept and the description
    // emptied.
    QTest::newRow("rubro inexistente") << 0 << "999"
                                       << "1511"
                                       << "EL RUBRO NO EXISTE"
                                       << "0"
                                       << "1511"
                                       << "";
    QTest::newRow("rubro solo") << 0 << "15"
                                << "0"
                                << ""
                                << "15"
                                << "0" << alimentos;
    QTest::newRow("rubro y actividad") << 0 << "15"
                                       << "1511"
                                       << ""
                                       << "15"
                                       << "1511" << alimentos + QLatin1Char(' ') + matanza;
    // With rubro 16, activity 1511 does not belong to it: the activity becomes 0 and the marker is
    // appended straight after the rubro name.
    QTest::newRow("actividad ajena al rubro")
        << 0 << "16"
        << "1511"
        << ""
        << "16"
        << "0" << QStringLiteral("ELABORACIÓN DE PRODUCTOS DE TABACO-- FALTA ACTIVIDAD --");
    QTest::newRow("actividad") << 1 << "15"
                               << "1511"
                               << ""
                               << "15"
                               << "1511" << alimentos + QLatin1Char(' ') + matanza;
    // An unknown activity is reported and reset to 0, and the description holds only the marker.
    QTest::newRow("actividad inexistente") << 1 << "15"
                                           << "9999"
                                           << "NO EXISTE LA ACTIVIDAD"
                                           << "15"
                                           << "0"
                                           << "-- FALTA LA ACTIVIDAD --";
    // Rubro 99 with activity 0 gives no message and an empty description.
    QTest::newRow("actividad 0") << 1 << "99"
                                 << "0"
                                 << ""
                                 << "99"
                                 << "0"
                                 << "";
}

void TstFA1::codigosAlSalir() {
    QFETCH(int, caja);
    QFETCH(QString, rubro);
    QFETCH(QString, actividad);
    QFETCH(QString, mensaje);
    QFETCH(QString, rubroQueda);
    QFETCH(QString, actividadQueda);
    QFETCH(QString, descripcion);
    FA1 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    p.IntText1(0)->setText(rubro);
    p.IntText1(1)->setText(actividad);
    // "ANTES" in the description shows that leaving the box replaces or clears it in every row.
    Escribe(p, 1, QStringLiteral("ANTES"));
    // The box listed in caja is entered, then left for Text1(3), which runs its lookup.
    p.IntText1(caja)->setFocus();
    QVERIFY(p.IntText1(caja)->hasFocus());
    ui::CapturaMensajes c;
    if (!mensaje.isEmpty())
        c.espera(mensaje);
    p.Text1(3)->setFocus();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(p.IntText1(0)->Text(), rubroQueda);
    QCOMPARE(p.IntText1(1)->Text(), actividadQueda);
    QCOMPARE(Texto(p, 1), descripcion);
}

void TstFA1::cuitAlSalir_data() {
    QTest::addColumn<QString>("digitos");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("queda");
    QTest::addColumn<QString>("razonSocial");
    QTest::newRow("vacio") << ""
                           << ""
                           << ""
                           << "";
    QTest::newRow("incompleto") << "20123"
                                << "EL Nº DE CUIT NO ESTA COMPLETO"
                                << ""
                                << "";
    // Differs from kCuit's digits only in the last one, which fails the check digit.
    QTest::newRow("digito errado") << "20123456787"
                                   << "EL Nº DE CUIT NO ES VALIDO"
                                   << ""
                                   << "";
    // The digits of kCuit, filed in Empresas below, so leaving fills in its company name.
    QTest::newRow("empresa conocida") << "20123456786"
                                      << ""
                                      << "20123456786"
                                      << "EMPRESA VIEJA";
    // A valid CUIT that is not in Empresas is kept with an empty name.
    QTest::newRow("empresa nueva") << "30500010912"
                                   << ""
                                   << "30500010912"
                                   << "";
}

// Without a selected company the CUIT can be typed, and is checked on leaving.
void TstFA1::cuitAlSalir() {
    QFETCH(QString, digitos);
    QFETCH(QString, mensaje);
    QFETCH(QString, queda);
    QFETCH(QString, razonSocial);
    // Makes kCuit a known company for the "empresa conocida" row.
    A().exec(QStringLiteral("INSERT INTO Empresas (CUIT, RazonSocial) VALUES (?, ?)"),
             {kCuit, QStringLiteral("EMPRESA VIEJA")});
    // With no current company, the CUIT and company name boxes are editable.
    M().CuitActual.clear();
    M().RazonSocialActual.clear();
    FA1 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    QVERIFY(!p.MaskEdBox1()->isReadOnly());
    QVERIFY(!p.Text1(0)->isReadOnly());
    p.MaskEdBox1()->setFocus();
    QVERIFY(p.MaskEdBox1()->hasFocus());
    // The cursor goes to the start so the digits fill the mask from its first position.
    p.MaskEdBox1()->setCursorPosition(0);
    QTest::keyClicks(p.MaskEdBox1(), digitos);
    ui::CapturaMensajes c;
    if (!mensaje.isEmpty())
        c.espera(mensaje);
    p.Text1(5)->setFocus();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // ClipText holds the digits without the mask's literals. A refused CUIT is cleared, and with
    // it the name.
    QCOMPARE(p.MaskEdBox1()->ClipText(), queda);
    QCOMPARE(Texto(p, 0), razonSocial);
}

void TstFA1::empresaSeleccionadaNoSeEdita() {
    FA1 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    // With a company selected, the name box hands the focus on to the rubro box, and the CUIT box
    // hands it to Text1(4).
    p.Text1(0)->setFocus();
    QVERIFY(p.IntText1(0)->hasFocus());
    ui::CapturaMensajes c; // leaving the rubro box looks code 0 up: it exists
    p.MaskEdBox1()->setFocus();
    QVERIFY(p.Text1(4)->hasFocus());
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // Nor by a screen reader, or anything else that writes into a box.
    for (QLineEdit* caja : {p.Text1(0), static_cast<QLineEdit*>(p.MaskEdBox1())}) {
        const QString antes = caja->text();
        QVERIFY(caja->isReadOnly());
        // Setting the value through the accessibility interface leaves a read-only box unchanged.
        QAccessible::queryAccessibleInterface(caja)->setText(QAccessible::Value,
                                                             QStringLiteral("H13"));
        QCOMPARE(caja->text(), antes);
    }
}

void TstFA1::movimientosConEnter() {
    FA1 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    ui::CapturaMensajes c;
    // Enter goes to the focus proxy when there is one, since composite boxes forward the focus to
    // an inner widget.
    auto enter = [](QWidget* w) {
        w->setFocus();
        QWidget* receptor = w->focusProxy() ? w->focusProxy() : w;
        QTest::keyClick(receptor, Qt::Key_Return);
    };
    enter(p.Text1(3));
    QVERIFY(p.Text1(4)->hasFocus()); // the CUIT box passes it on: a company is selected
    // With block 1.7 hidden, Enter from Text1(5) skips straight to box 10.
    enter(p.Text1(5));
    QVERIFY(p.Text1Control(10)->hasFocus()); // block 1.7 hidden
    p.Check(0)->setMarcada(0, true);
    enter(p.Text1(5));
    QVERIFY(p.Text1(6)->hasFocus());
    enter(p.Text1(6));
    QVERIFY(p.Text1(7)->hasFocus()); // blank number: the next one
    p.Text1(8)->setText(QStringLiteral("9"));
    // Number 8 is filled, so Enter goes to its date, DateText1(2); Enter there moves on to the
    // next number, Text1(9).
    enter(p.Text1(8));
    QVERIFY(p.DateText1(2)->hasFocus());
    p.DateText1(2)->setText(QStringLiteral("01/02/2003"));
    QTest::keyClick(p.DateText1(2), Qt::Key_Return);
    QVERIFY(p.Text1(9)->hasFocus());
    // A multi-line box keeps Enter as a line break.
    auto* pae = qobject_cast<QPlainTextEdit*>(p.Text1Control(10));
    pae->setFocus();
    // Typed letters are upper-cased here as well: "a", Enter, "b" gives "A\nB".
    QTest::keyClicks(pae, QStringLiteral("a"));
    QTest::keyClick(pae, Qt::Key_Return);
    QTest::keyClicks(pae, QStringLiteral("b"));
    QCOMPARE(pae->toPlainText(), QStringLiteral("A\nB"));
    enter(p.Text1(11));
    QVERIFY(p.Text1Control(12)->hasFocus());
    QVERIFY2(c.ok(), qPrintable(c.informe()));
}

void TstFA1::selectorRubros() {
    FA1 p;
    QVERIFY(p.Carga());
    p.IntText1(1)->setText(QStringLiteral("1511"));
    // The total shown in the picker's caption.
    const qint64 rubros = Cuenta(A(), QStringLiteral("Rubros"));
    {
        // On code 0 the picker stands on rubro 0.
        FRubros r(Codigo(p, 0), &p);
        // Position 0 is rubro 0, and the next row is rubro 15.
        QCOMPARE(r.Data1()->Posicion(), 0);
        QCOMPARE(r.Data1()->Caption(), QStringLiteral("Rubro Nº 0 de %1").arg(rubros));
        QCOMPARE(r.Label2()->text(), QStringLiteral("ACTIVIDADES NO INDUSTRIALES"));
        r.Data1()->MoveNext();
        QCOMPARE(r.Data1()->Caption(), QStringLiteral("Rubro Nº 15 de %1").arg(rubros));
        Correcto(p, r);
        QCOMPARE(p.IntText1(0)->Text(), QStringLiteral("15"));
        QCOMPARE(Texto(p, 1), QStringLiteral("ELABORACIÓN DE PRODUCTOS ALIMENTICIOS Y BEBIDAS"));
        QCOMPARE(p.IntText1(1)->Text(), QStringLiteral("1511")); // the activity stays
    }
    {
        // Opens on the shown code; "Cancelar" writes nothing, also after moving.
        p.IntText1(0)->setText(QStringLiteral("16"));
        Escribe(p, 1, QStringLiteral("X"));
        FRubros r(Codigo(p, 0), &p);
        // Rubro 16 is the third row, position 2. "Cancelar" after moving to the last row returns
        // Rejected and leaves the code and description as they were.
        QCOMPARE(r.Data1()->Posicion(), 2);
        r.Data1()->MoveLast();
        r.Command1_Click(1);
        QCOMPARE(r.result(), int(QDialog::Rejected));
        QCOMPARE(p.IntText1(0)->Text(), QStringLiteral("16"));
        QCOMPARE(Texto(p, 1), QStringLiteral("X"));
    }
    {
        // A code that is not in the list opens on the first row.
        p.IntText1(0)->setText(QStringLiteral("98"));
        FRubros r(Codigo(p, 0), &p);
        QCOMPARE(r.Data1()->Posicion(), 0);
        // Moving back from the first row stays on it.
        r.Data1()->MovePrevious();
        QCOMPARE(r.Data1()->Posicion(), 0);
    }
}

void TstFA1::selectorActividad() {
    FA1 p;
    QVERIFY(p.Carga());
    Escribe(p, 2, QStringLiteral("PREVIO"));
    {
        // Rubro 0: the non-industrial activities, and the name fills item 1.3.
        FActividad a(Codigo(p, 0), Codigo(p, 1), &p);
        QCOMPARE(a.Label3()->text(), QStringLiteral("ACTIVIDADES NO INDUSTRIALES"));
        // The caption counts only rubro 0's activities.
        const qint64 n = Cuenta(A(), QStringLiteral("Actividad"), QStringLiteral("CodRubro = 0"));
        QCOMPARE(a.Data1()->Caption(),
                 QStringLiteral("Total Actividades %1 - Seleccionado Rubro Nº: 5020").arg(n));
        // The second row is activity 5050. For rubro 0, Correcto writes its name into both the
        // description and Especifico.
        a.Data1()->MoveNext();
        Correcto(p, a);
        QCOMPARE(p.IntText1(1)->Text(), QStringLiteral("5050"));
        const QString nombre = QStringLiteral(
            "VENTA AL POR MENOR DE COMBUSTIBLES PARA VEHÍCULOS (ESTACIONES DE SERVICIO)");
        QCOMPARE(Texto(p, 1), nombre);
        QCOMPARE(Texto(p, 2), nombre);
    }
    {
        // Another rubro leaves item 1.3 alone; the picker opens on the shown activity.
        p.IntText1(0)->setText(QStringLiteral("15"));
        p.IntText1(1)->setText(QStringLiteral("1512"));
        Escribe(p, 2, QStringLiteral("PREVIO"));
        FActividad a(Codigo(p, 0), Codigo(p, 1), &p);
        // Activity 1512 is the second row, position 1. Accepting it writes no name into Especifico
        // because the rubro is not 0.
        QCOMPARE(a.Data1()->Posicion(), 1);
        Correcto(p, a);
        QCOMPARE(p.IntText1(1)->Text(), QStringLiteral("1512"));
        QCOMPARE(Texto(p, 2), QStringLiteral("PREVIO"));
    }
    {
        // A rubro without a row nor activities: empty heading, and "Correcto"
        // leaves the boxes as they were.
        p.IntText1(0)->setText(QStringLiteral("99"));
        FActividad a(Codigo(p, 0), Codigo(p, 1), &p);
        QCOMPARE(a.Label3()->text(), QString());
        // No rows, so Elegida() is empty and Correcto changes nothing.
        QCOMPARE(a.Data1()->RecordCount(), 0);
        Correcto(p, a);
        QCOMPARE(p.IntText1(1)->Text(), QStringLiteral("1512"));
    }
}

// The picker round trip from a key in the code box, and the plant dialog of a
// save without a current establishment.
void TstFA1::plantaDeEstablecimientoNuevo() {
    // Without a current establishment, the save has to ask for a plant name through FPlanta.
    M().IdEstActual = 0;
    M().PlantaActual.clear();
    FA1 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    p.Check(0)->setMarcada(0, true);
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("DEBE INGRESAR UN NOMBRE DE PLANTA"));
    QStringList mostrados;
    ui::Cadena::FijaMuestra([&](QDialog& d) {
        mostrados << d.objectName();
        // Rubro picker: one row forward, to 15, then accepted. The activity picker is accepted on
        // the row it opens on, 1511 here.
        if (auto* r = qobject_cast<FRubros*>(&d)) {
            r->Data1()->MoveNext();
            r->Command1_Click(0);
        } else if (auto* a = qobject_cast<FActividad*>(&d)) {
            a->Command1_Click(0);
        } else if (auto* planta = qobject_cast<FPlanta*>(&d)) {
            // "ab" is refused with the message expected above. " sur " is then accepted, trimmed
            // and upper-cased to "SUR".
            QTest::keyClicks(planta->Text1(), QStringLiteral("ab"));
            planta->Command1_Click();
            planta->Text1()->clear();
            QTest::keyClicks(planta->Text1(), QStringLiteral(" sur "));
            planta->Command1_Click();
        }
        return d.result();
    });
    p.IntText1(0)->setFocus();
    // F4 opens the picker, like any key but Enter and Esc.
    QTest::keyClick(p.IntText1(0)->textBox(), Qt::Key_F4);
    QCOMPARE(p.IntText1(0)->Text(), QStringLiteral("15"));
    p.IntText1(1)->setFocus();
    QTest::keyClick(p.IntText1(1)->textBox(), Qt::Key_F4);
    QCOMPARE(p.IntText1(1)->Text(), QStringLiteral("1511"));
    Escribe(p, 2, QStringLiteral("CARNES"));
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(mostrados, (QStringList{QStringLiteral("FRubros"), QStringLiteral("FActividad"),
                                     QStringLiteral("FPlanta")}));
    QVERIFY(p.cerrada());
    QCOMPARE(M().PlantaActual, QStringLiteral("SUR"));
    // The new establishment is saved under IdEst 0 with the plant name from the dialog.
    QCOMPARE(LeeCampo(QStringLiteral("AEstablecimiento"), "Planta", 0), Value("SUR"));
    QCOMPARE(LeeCampo(QStringLiteral("AEstablecimiento"), "CodActividad", 0), Value(1511));
}

void TstFA1::nombreDePlanta_data() {
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("planta"); // empty: refused
    QTest::newRow("vacio") << ""
                           << "";
    QTest::newRow("dos letras entre blancos") << "  ab  "
                                              << "";
    QTest::newRow("tres letras entre blancos") << "  abc  "
                                               << "ABC";
}

void TstFA1::nombreDePlanta() {
    QFETCH(QString, tecleado);
    QFETCH(QString, planta);
    // A refused name leaves this value in place.
    M().PlantaActual = QStringLiteral("ANTERIOR");
    FPlanta d;
    QVERIFY(d.Text1()->text().isEmpty());
    // Command1 is not the default button, so Enter in the box does not press it.
    QVERIFY(!d.Command1()->isDefault());
    QTest::keyClicks(d.Text1(), tecleado);
    ui::CapturaMensajes c;
    if (planta.isEmpty())
        c.espera(QStringLiteral("DEBE INGRESAR UN NOMBRE DE PLANTA"));
    d.Command1_Click();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // A name of fewer than three letters once trimmed is refused: Rejected, with PlantaActual
    // kept. "  abc  " is accepted as "ABC".
    QCOMPARE(d.result(), planta.isEmpty() ? int(QDialog::Rejected) : int(QDialog::Accepted));
    QCOMPARE(M().PlantaActual, planta.isEmpty() ? QStringLiteral("ANTERIOR") : planta);
    if (planta.isEmpty())
        QCOMPARE(d.Text1()->text(), tecleado.toUpper());
}

QTEST_MAIN(TstFA1)
#include "tst_fa1.moc"
