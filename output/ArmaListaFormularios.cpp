/*
 * Builds and fills the form list that the print and disk-writing screens share, and lays out the
 * frame and title band they also share. ArmaListaFormularios goes through forms A to F in order.
 * For each one it opens the form's table through the shared Module1 recordsets, adds a row when
 * rows exist, and closes the recordset before the next form. Forms D, E and E1 must also pass a
 * check that walks the open RsTrabajo and queries RsAuxiliar for each record, with one message per
 * failing record. CargaFormularios adds the wait cursor and the title labels around this and turns
 * a database error into a message.
 */
#include "output/ArmaListaFormularios.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "platform/db/Database.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/Mensajes.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>

namespace quorvel {

namespace {

// Captions of the warning messages. D's fuel check uses the first; the mass check of E and E1 uses
// the second.
const QString kTituloGaseosas = QStringLiteral("DECLARACIÓN JURADA EMISIONES GASEOSAS");
const QString kTituloResiduos =
    QStringLiteral("DECLARACIÓN JURADA GENERADORES DE RESIDUOS ESPECIALES");

// The second column of each row holds a single space, under the untitled zero-width column. The
// code goes in the first column, which the screens read back as text(0). The new item is also left
// in M().ItemLista.
void Agrega(ui::ListaVista* lista, const QString& codigo, const QString& descripcion) {
    M().ItemLista = lista->agregaItem(codigo, {QStringLiteral(" "), descripcion});
}

// Every equipment's fuels add up to 100 (an equipment without fuels passes).
bool PorcentajesCompletos() {
    // Walks RsTrabajo from wherever it stands to its end, reopening and closing RsAuxiliar for
    // each equipment. The loop does not stop at the first failure, so every failing equipment gets
    // its own message.
    Module1& m = M();
    bool bien = true;
    for (; !m.RsTrabajo.Eof(); m.RsTrabajo.MoveNext()) {
        const qint64 equipo = m.RsTrabajo.field(QStringLiteral("Equipo")).toLong();
        m.RsAuxiliar.open(*m.BaseD,
                          QStringLiteral("SELECT Sum(Porc) as Cant FROM DEquiComb WHERE IdEst = ?"
                                         " AND Equipo = ?"),
                          {db::Value(int(m.IdEstActual)), db::Value(qlonglong(equipo))},
                          db::RecordsetKind::Snapshot,
                          {{QStringLiteral("Cant"), db::ColumnType::Currency}});
        const db::Value cant = m.RsAuxiliar.field(QStringLiteral("Cant"));
        // A Sum over no rows is null and passes. Otherwise the sum must equal exactly 100 as
        // Currency: 60 and 40 pass, while 60 and 39.5 give 99.5 and fail.
        if (!cant.isNull() && cant.toCurrency() != db::Currency::fromUnits(100)) {
            ui::MuestraAviso(
                QStringLiteral("LOS PORCENTAJES DE LOS COMBUSTIBLES, NO SUMAN EL 100% EN EL "
                               "EQUIPO Nº ") +
                    ui::FormatoEntero(equipo, QStringLiteral("######0")),
                kTituloGaseosas);
            bien = false;
        }
        m.RsAuxiliar.Close();
    }
    return bien;
}

// Every residue's kilos equal the sum of its constituents' masses.
bool MasasCoinciden() {
    Module1& m = M();
    bool bien = true;
    // Same walk as PorcentajesCompletos, over the residues in RsTrabajo and their constituents in
    // BaseE. Every mismatching residue is reported, not just the first.
    for (; !m.RsTrabajo.Eof(); m.RsTrabajo.MoveNext()) {
        const qint64 residuo = m.RsTrabajo.field(QStringLiteral("IdResiduo")).toLong();
        m.RsAuxiliar.open(*m.BaseE,
                          QStringLiteral("SELECT sum(Masa) AS TotalMasa FROM Constituyentes"
                                         " WHERE IdEst = ? AND IdResiduo = ?"),
                          {db::Value(int(m.IdEstActual)), db::Value(qlonglong(residuo))},
                          db::RecordsetKind::Snapshot,
                          {{QStringLiteral("TotalMasa"), db::ColumnType::Currency}});
        // The total is taken and RsAuxiliar is closed before the residue's own quantity is read
        // from RsTrabajo.
        const db::Currency total = m.RsAuxiliar.field(QStringLiteral("TotalMasa")).toCurrency();
        m.RsAuxiliar.Close();
        // An empty quantity compares with nothing: it is never reported.
        const db::Value cantidad = m.RsTrabajo.field(QStringLiteral("Cantidad"));
        if (!cantidad.isNull() && cantidad.toCurrency() != total) {
            ui::MuestraAviso(QStringLiteral("NO COINCIDE LA SUMA DE LOS KILOS Y LOS "
                                            "CONSTITUYENTES EN EL RESIDUO Nº ") +
                                 ui::FormatoEntero(residuo, QStringLiteral("######0")),
                             kTituloResiduos);
            bien = false;
        }
    }
    return bien;
}

} // namespace

// The widths are 1200, 0 and 5400. The zero-width middle column only carries the space that Agrega
// puts there.
ui::ListaVista* CreaListaFormularios(QWidget* padre) {
    auto* lista = new ui::ListaVista(padre);
    lista->setObjectName(QStringLiteral("LV1"));
    lista->setCasillas(true);
    lista->agregaColumna(QStringLiteral("Formulario"), 1200);
    lista->agregaColumna(QString(), 0);
    lista->agregaColumna(QStringLiteral("Descripción"), 5400);
    return lista;
}

void ArmaListaFormularios(ui::ListaVista* lista, const QString& descripcionE1) {
    Module1& m = M();
    // Each Abre call below leaves its rows in a shared recordset, which is closed as soon as its
    // form's row is decided, so each following form opens on a closed recordset.
    const qint32 id = m.IdEstActual;

    // Form A is offered when the establishment itself is found.
    if (AbreEstablecimiento(id) > 0)
        Agrega(lista, QStringLiteral("A"), QStringLiteral("Formulario General"));
    m.RsTrabajo.Close();

    // Form B reads into RsBGenerales, which is why that recordset, not RsTrabajo, is closed
    // afterwards.
    m.CantRegistros = AbreBGenerales(id);
    if (m.CantRegistros > 0)
        Agrega(lista, QStringLiteral("B"), QStringLiteral("Formulario Base de Categorización"));
    m.RsBGenerales.Close();

    m.CantRegistros = AbreCEstablecimiento(id);
    if (m.CantRegistros > 0)
        Agrega(lista, QStringLiteral("C"), QStringLiteral("Formulario Resumen Impacto Ambiental"));
    m.RsTrabajo.Close();

    m.CantRegistros = AbreDEquipo(id, -1);
    // The fuel check runs only when there are equipments, over the rows AbreDEquipo has just
    // opened. A failure keeps D out of the list once its messages are shown.
    if (m.CantRegistros > 0 && PorcentajesCompletos())
        Agrega(lista, QStringLiteral("D"), QStringLiteral("Formulario Emisiones Gaseosas"));
    m.RsTrabajo.Close();

    // E and E1 both use MasasCoinciden, which reads the residue rows that AbreDatos or
    // AbreDatosRE1 left in RsTrabajo, so the two checks look at different residue tables.
    if (AbreDatos(id, -1) > 0 && MasasCoinciden())
        Agrega(lista, QStringLiteral("E"),
               QStringLiteral("Formulario Residuos Especiales Industriales"));
    m.RsTrabajo.Close();

    if (AbreDatosRE1(id, -1) > 0 && MasasCoinciden())
        Agrega(lista, QStringLiteral("E1"), descripcionE1);
    m.RsTrabajo.Close();

    m.CantRegistros = AbreFDeclaracion(id, -1);
    if (m.CantRegistros > 0)
        Agrega(lista, QStringLiteral("F"),
               QStringLiteral("Formulario Aparatos Sometidos a Presión"));
    m.RsTrabajo.Close();
}

bool CargaFormularios(QLabel* razonSocial, QLabel* planta, ui::ListaVista* lista,
                      const QString& descripcionE1) {
    // The wait cursor is restored before the message so the user answers it with the normal
    // pointer. A DbError from any form's query stops the whole list.
    ui::CursorEspera espera;
    razonSocial->setText(M().RazonSocialActual);
    planta->setText(M().PlantaActual);
    try {
        ArmaListaFormularios(lista, descripcionE1);
    } catch (const db::DbError& e) {
        espera.restaura();
        ui::MuestraAviso(QStringLiteral("ERROR AL LEER LOS FORMULARIOS DEL ESTABLECIMIENTO: ") +
                         e.message());
        return false;
    }
    return true;
}

void PreparaPantallaSalida(QDialog* pantalla, const QString& nombre, const QString& titulo,
                           int anchoTwips, int altoTwips) {
    pantalla->setObjectName(nombre);
    pantalla->setWindowTitle(titulo);
    // CustomizeWindowHint with only WindowTitleHint leaves a title bar with no minimize, maximize
    // or close button. The size is fixed from the twips given.
    pantalla->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                             Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    pantalla->setFixedSize(ui::TamanoTwips(anchoTwips, altoTwips));
    QFont letra(QStringLiteral("MS Sans Serif"));
    letra.setPointSize(8);
    pantalla->setFont(letra);
}

void CreaBandaTitulo(QWidget* pantalla, int anchoTwips, QFrame*& Shape1, QLabel*& Label2_0,
                     QLabel*& Label2_1) {
    Shape1 = new QFrame(pantalla);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    // The box is inset 60 twips on each side. On the 7530-twip screens it is 7410 twips wide and
    // 735 high, and it encloses both labels.
    Shape1->setGeometry(ui::RectTwips(60, 60, anchoTwips - 120, 735));
    QFont negrita = pantalla->font();
    negrita.setBold(true);
    negrita.setPointSizeF(9.75);
    QLabel* etiquetas[2] = {};
    for (int i = 0; i < 2; ++i) {
        etiquetas[i] = new QLabel(pantalla);
        etiquetas[i]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        etiquetas[i]->setAlignment(Qt::AlignCenter);
        etiquetas[i]->setFont(negrita);
        etiquetas[i]->setStyleSheet(QStringLiteral("color: #0000FF;"));
        // The labels stand 330 twips apart, at 120 and 450, each 120 twips inside the box, which
        // makes them 7290 twips wide on a 7530-twip screen. CargaFormularios puts the company name
        // in Label2_0 and the plant in Label2_1.
        etiquetas[i]->setGeometry(ui::RectTwips(120, 120 + i * 330, anchoTwips - 240, 285));
    }
    Label2_0 = etiquetas[0];
    Label2_1 = etiquetas[1];
}

} // namespace quorvel
