/*
 * Builds a frameless dialog with two lists where the user picks a company and then one of its
 * plants, writing the choice into the shared record returned by M(). Carga clears the current
 * establishment and fills LV1 with each distinct CUIT and company name. Clicking a company refills
 * LV2 with that company's plants and shows it; clicking a plant stores its id and name and reveals
 * "Correcto". Focusing LV1 again hides the plant list, so the two steps are always taken in order.
 * Both buttons only close the dialog, and the choice is whatever the clicks last left in the
 * shared record.
 */
#include "app/HabilitaEstab.h"

#include "app/Module1.h"
#include "pages/Diseno.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/ListaVista.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace quorvel {

HabilitaEstab::HabilitaEstab(QWidget* parent) : ui::PantallaCadena(parent) {
    setObjectName(QStringLiteral("HabilitaEstab"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(ui::TamanoTwips(8235, 4770));
    // Without caption or title band, the window is named as the menu entry that opens it.
    setAccessibleName(QStringLiteral("Seleccionar Establecimiento"));
    setStyleSheet(QStringLiteral("quorvel--HabilitaEstab { border: 2px outset palette(mid); }"));

    FuenteDialogo(this);
    // One bold font, applied to both captions further down.
    const QFont negrita = LetraDialogo(9.75, true);

    // Created in tab order.
    LV1 = new ui::ListaVista(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setGeometry(ui::RectTwips(120, 360, 7935, 1515));
    LV1->agregaColumna(QStringLiteral("CUIT"), 1800);
    LV1->agregaColumna(QStringLiteral("Razón Social"), 7200);

    LV2 = new ui::ListaVista(this);
    LV2->setObjectName(QStringLiteral("LV2"));
    LV2->setGeometry(ui::RectTwips(120, 2280, 7935, 1755));
    LV2->agregaColumna(QStringLiteral("Establecimiento"), 4800);
    LV2->agregaColumna(QStringLiteral("Codigo Establecimiento"), 2400, ui::Alineacion::Derecha);
    // A width of 0 keeps IdIndustria in each row without showing it; LV2_ItemClick reads only
    // columns 0 and 1.
    LV2->agregaColumna(QStringLiteral("Industria"), 0);

    Command1_0 = new QPushButton(QStringLiteral("Correcto"), this);
    Command1_0->setObjectName(QStringLiteral("Command1_0"));
    Command1_0->setGeometry(ui::RectTwips(120, 4200, 1935, 495));
    Command1_1 = new QPushButton(QStringLiteral("Salir"), this);
    Command1_1->setObjectName(QStringLiteral("Command1_1"));
    Command1_1->setGeometry(ui::RectTwips(6120, 4200, 1935, 495));

    Label1_0 = new QLabel(QStringLiteral("Seleccione la Empresa"), this);
    Label1_0->setObjectName(QStringLiteral("Label1_0"));
    Label1_0->setGeometry(ui::RectTwips(180, 60, 7800, 285));
    Label1_1 = new QLabel(QStringLiteral("Seleccione el Establecimiento / Planta"), this);
    Label1_1->setObjectName(QStringLiteral("Label1_1"));
    Label1_1->setGeometry(ui::RectTwips(180, 1980, 7800, 285));
    for (QLabel* l : {Label1_0, Label1_1})
        l->setFont(negrita);
    Rotula(LV1, Label1_0);
    Rotula(LV2, Label1_1);

    // Lets eventFilter see LV1 taking focus, which it turns into LV1_GotFocus.
    LV1->installEventFilter(this);
    connect(LV1, &ui::ListaVista::ItemClick, this, &HabilitaEstab::LV1_ItemClick);
    connect(LV2, &ui::ListaVista::ItemClick, this, &HabilitaEstab::LV2_ItemClick);
    connect(Command1_0, &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command1_1, &QPushButton::clicked, this, [this] { Command1_Click(1); });
}

bool HabilitaEstab::Carga() {
    // The wait cursor lasts until Carga returns.
    ui::CursorEspera espera;
    Module1& m = M();
    // Reset before listing, so closing the dialog without clicking a plant leaves no establishment
    // current.
    m.IdEstActual = 0;
    // DISTINCT shows a company once even when several plant rows share its CUIT and name.
    m.RsTrabajo.open(*m.BaseE,
                     QStringLiteral("SELECT DISTINCT CUIT, RazonSocial FROM Establecimiento"
                                    " ORDER BY RazonSocial COLLATE ES"),
                     {}, db::RecordsetKind::Snapshot);
    LV1->limpia();
    LV2->limpia();
    // After the loop, ItemLista points at the last company row added, or stays as it was if the
    // query returned no rows.
    for (; !m.RsTrabajo.Eof(); m.RsTrabajo.MoveNext()) {
        m.ItemLista = LV1->agregaItem(m.RsTrabajo.field(QStringLiteral("CUIT")).toText(),
                                      {m.RsTrabajo.field(QStringLiteral("RazonSocial")).toText()});
    }
    m.RsTrabajo.Close();
    // The plant list and "Correcto" stay hidden until a company, and then a plant, are clicked.
    LV2->hide();
    Command1_0->hide();
    return true;
}

bool HabilitaEstab::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == LV1 && evento->type() == QEvent::FocusIn)
        LV1_GotFocus();
    // The event is always passed on, so LV1 still receives its focus.
    return ui::PantallaCadena::eventFilter(objeto, evento);
}

void HabilitaEstab::LV1_GotFocus() {
    LV2->hide();
    Label1_1->hide();
}

void HabilitaEstab::LV1_ItemClick(QTreeWidgetItem* item) {
    if (!item)
        return;
    Module1& m = M();
    const QString cuit = item->text(0).trimmed();
    LV2->limpia();
    // The CUIT is bound as a parameter; plants come back sorted by name with the ES collation.
    m.RsTrabajo.open(*m.BaseE,
                     QStringLiteral("SELECT * FROM Establecimiento WHERE CUIT = ?"
                                    " ORDER BY Planta COLLATE ES"),
                     {db::Value(cuit)}, db::RecordsetKind::Snapshot);
    for (; !m.RsTrabajo.Eof(); m.RsTrabajo.MoveNext()) {
        // Row layout: column 0 is Planta, column 1 is IdEst as text, and column 2 is the hidden
        // IdIndustria.
        m.ItemLista = LV2->agregaItem(
            m.RsTrabajo.field(QStringLiteral("Planta")).toText(),
            {QString::number(m.RsTrabajo.field(QStringLiteral("IdEst")).toLong()),
             QString::number(m.RsTrabajo.field(QStringLiteral("IdIndustria")).toLong())});
    }
    m.RsTrabajo.Close();
    m.CuitActual = cuit;
    m.RazonSocialActual = item->text(1).trimmed();
    // A plant chosen under the previous company no longer belongs to the
    // current one.
    m.IdEstActual = 0;
    m.PlantaActual.clear();
    LV2->show();
    Label1_1->show();
    // Hidden again so "Correcto" only shows once a plant of the newly chosen company is clicked.
    Command1_0->hide();
}

void HabilitaEstab::LV2_ItemClick(QTreeWidgetItem* item) {
    if (!item)
        return;
    Module1& m = M();
    // IdEst is read back from its text; text that does not parse gives 0, which means no
    // establishment.
    m.IdEstActual = qint32(item->text(1).trimmed().toLongLong());
    m.PlantaActual = item->text(0).trimmed();
    Command1_0->show();
}

// The index is ignored: after either button, the establishment is current only if LV2_ItemClick
// set it.
void HabilitaEstab::Command1_Click(int /*index*/) {
    cierraCadena();
}

} // namespace quorvel
