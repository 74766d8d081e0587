/*
 * Builds the print screen and turns its ticked forms into a print request of report templates. The
 * constructor lays out the shared title band, the form list, a Pantalla/Impresora choice and two
 * buttons. On Imprimir the choice is stored in DestinoImpresion and SirvePedido walks the ticked
 * rows. ImprimeFormulario names each form's templates in order, and ImpRep shows each one before
 * the next is asked for. Form B's template list depends on database lookups made during that walk.
 */
#include "output/FImpresion.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "output/ArmaListaFormularios.h"
#include "output/FExhibeReporte.h"
#include "pages/Diseno.h"
#include "platform/db/DbError.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/Mensajes.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace quorvel {

namespace {

constexpr int kAncho = 7530;
constexpr int kAlto = 5670;

// Whether a waste list of form B ("O" solids, "S" semi-solids) holds a special waste.
bool HayEspecial(const QString& tipo) {
    // Opens form B's waste list of the given type into RsTrabajo. No rows means no special waste.
    Module1& m = M();
    m.CantRegistros = AbreBRNEsp(m.IdEstActual, tipo);
    if (m.CantRegistros == 0)
        return false;
    bool especial = false;
    // The whole list is scanned from its first row. A null Especial counts as not special, and a
    // single row with 1 is enough.
    for (m.RsTrabajo.MoveFirst(); !m.RsTrabajo.Eof(); m.RsTrabajo.MoveNext()) {
        const db::Value v = m.RsTrabajo.field(QStringLiteral("Especial"));
        if (!v.isNull() && v.toLong() == 1)
            especial = true;
    }
    return especial;
}

} // namespace

FImpresion::FImpresion(QWidget* parent) : ui::PantallaCadena(parent) {
    PreparaPantallaSalida(this, QStringLiteral("FImpresion"), QStringLiteral("Impresión de Mivra"),
                          kAncho, kAlto);

    CreaBandaTitulo(this, kAncho, Shape1, Label2_0, Label2_1);

    Label1 = new QLabel(QStringLiteral("Seleccione los Formularios a Imprimir"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(ui::RectTwips(120, 900, 7200, 285));

    LV1 = CreaListaFormularios(this);
    LV1->setGeometry(ui::RectTwips(120, 1200, kAncho - 240, 2895));
    Rotula(LV1, Label1);

    Option1_0 = new QRadioButton(QStringLiteral("Pantalla"), this);
    Option1_0->setObjectName(QStringLiteral("Option1_0"));
    Option1_0->setGeometry(ui::RectTwips(1200, 4200, 1800, 315));
    // Screen is the default destination.
    Option1_0->setChecked(true);
    Option1_1 = new QRadioButton(QStringLiteral("Impresora"), this);
    Option1_1->setObjectName(QStringLiteral("Option1_1"));
    Option1_1->setGeometry(ui::RectTwips(4200, 4200, 1800, 315));

    Command1_0 = new QPushButton(QStringLiteral("Imprimir"), this);
    Command1_0->setObjectName(QStringLiteral("Command1_0"));
    Command1_0->setGeometry(ui::RectTwips(120, 4920, 1935, 495));
    Command1_1 = new QPushButton(QStringLiteral("Salir"), this);
    Command1_1->setObjectName(QStringLiteral("Command1_1"));
    Command1_1->setGeometry(ui::RectTwips(kAncho - 2055, 4920, 1935, 495));
    connect(Command1_0, &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command1_1, &QPushButton::clicked, this, [this] { Command1_Click(1); });
}

bool FImpresion::Carga() {
    return CargaFormularios(Label2_0, Label2_1, LV1,
                            QStringLiteral("Formulario Residuos Especiales NO Industriales"));
}

void FImpresion::ImpRep(const QString& Reporte) {
    quorvel::ImpRep(Reporte, this);
}

void FImpresion::ImprimeFormulario(const QString& codigo, const PidePlantilla& pide) {
    const QString formulario = QStringLiteral("Formulario ") + codigo;
    // Each name is requested with the form's label, e.g. Formulario B, which the export uses in
    // file names.
    const auto pideVarias = [&](std::initializer_list<const char*> nombres) {
        for (const char* n : nombres)
            pide(formulario, QLatin1String(n));
    };
    if (codigo == QLatin1String("A")) {
        pideVarias({"A1"});
    } else if (codigo == QLatin1String("B")) {
        // Example for form B: with special solids, no special semi-solids and no professional
        // rows, the request is B1 to B8NE, then B8E, B8SemiNE, B9 to B12 and B14.
        pideVarias({"B1", "B4", "B5", "B6", "B71", "B72", "B8NE"});
        if (HayEspecial(QStringLiteral("O")))
            pideVarias({"B8E"});
        pideVarias({"B8SemiNE"});
        if (HayEspecial(QStringLiteral("S")))
            pideVarias({"B8SemiE"});
        pideVarias({"B9", "B10", "B11", "B12"});
        Module1& m = M();
        // Template B13 is requested only when AbreBProfesional finds rows for the establishment.
        m.CantRegistros = AbreBProfesional(m.IdEstActual);
        if (m.CantRegistros != 0)
            pideVarias({"B13"});
        pideVarias({"B14"});
    } else if (codigo == QLatin1String("C")) {
        pideVarias({"C1", "C2", "C4", "C7"});
    } else if (codigo == QLatin1String("D")) {
        pideVarias({"D1", "D2", "D3", "D4", "D5", "D6"});
    } else if (codigo == QLatin1String("E")) {
        pideVarias({"E1", "E2", "E3", "E4"});
    } else if (codigo == QLatin1String("E1")) {
        pideVarias({"EC1", "EC2", "EC3"});
    } else if (codigo == QLatin1String("F")) {
        // A code not listed here requests nothing.
        pideVarias({"F1"});
    }
}

void FImpresion::Command1_Click(int index) {
    if (index == 1) {
        cierraCadena();
        return;
    }
    ui::CursorEspera espera;
    // 0 means the screen and 1 the printer; with 1, the viewer's Form_Load makes it print at once.
    M().DestinoImpresion = Option1_0->isChecked() ? 0 : 1;
    try {
        // The ticks are read when the templates are walked: the viewer's export walks them again.
        SirvePedido(
            [this](const PidePlantilla& pide) {
                for (int i = 0; i < LV1->cuenta(); ++i) {
                    QTreeWidgetItem* fila = LV1->item(i);
                    // Rows are taken in list order, so the templates follow the forms as the list
                    // shows them.
                    if (LV1->marcado(fila))
                        ImprimeFormulario(fila->text(0), pide);
                }
            },
            [this](const QString& plantilla) { ImpRep(plantilla); });
    } catch (const db::DbError& e) {
        // A DbError from a lookup during the walk ends the rest of the request at that point.
        espera.restaura();
        ui::MuestraAviso(QStringLiteral("ERROR AL LEER LOS FORMULARIOS DEL ESTABLECIMIENTO: ") +
                         e.message());
    }
}

} // namespace quorvel
