/*
 * Final screen of the renewal, with two jobs. It prints the renewal reports, to screen or printer,
 * and it writes them to disk through a GrabadorDisco that uses CF1 for the folder and Label4_0 for
 * progress. Writing first checks the folder and both forms, and writes nothing if any check fails.
 * It then builds the form's database (E, or E1 for non-industrial) with its own tables plus four
 * renewal tables, then the establishment database X, and closes the disk. A failure at any point
 * during writing discards what was written.
 */
#include "renewal/FRenCheFinal.h"

#include "app/Module1.h"
#include "output/FExhibeReporte.h"
#include "output/GrabaDisco.h"
#include "output/Intercambio.h"
#include "pages/Diseno.h"
#include "platform/db/DbError.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/SelectorCarpeta.h"
#include "renewal/Periodo.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace quorvel {

namespace {
constexpr int kAncho = 6840;
constexpr int kAlto = 4920;
// Must match the number of tables TablasRenovacion appends after the form's own ones. Those last
// four go through GrabaTablaRen and the others through GrabaTabla. For example, with five form
// tables the list has nine entries: indices 0 to 4 use GrabaTabla and 5 to 8 use GrabaTablaRen.
constexpr int kTablasPeriodo = 4;
} // namespace

// The first two reports come in industrial and non-industrial variants; RenChe3 is the same for
// both.
QStringList ReportesRenovacion(bool noIndustrial) {
    if (noIndustrial)
        return {QStringLiteral("RenChe1NoInd"), QStringLiteral("RenChe2NoInd"),
                QStringLiteral("RenChe3")};
    return {QStringLiteral("RenChe1Ind"), QStringLiteral("RenChe2Ind"), QStringLiteral("RenChe3")};
}

QStringList TablasRenovacion(bool noIndustrial) {
    // The form's own tables as the disk screen writes them, then the renewal's.
    QStringList tablas =
        FormularioDeCodigo(noIndustrial ? QStringLiteral("E1") : QStringLiteral("E"))
            ->tablasEscritas;
    tablas << QStringLiteral("Calculo") << QStringLiteral("Registro") << QStringLiteral("ResuConst")
           << QStringLiteral("Resumen");
    return tablas;
}

FRenCheFinal::FRenCheFinal(QWidget* parent) : ui::PantallaCadena(parent) {
    PreparaPantallaRenovacion(this, QStringLiteral("FRenCheFinal"), kAncho, kAlto);
    LabelTitulo =
        CreaTituloRenovacion(this, QStringLiteral("Impresión y Grabación de Discos"), kAncho);
    Label3_0 = CreaEtiquetaPeriodo(this, kAncho);

    Option1_0 = new QRadioButton(QStringLiteral("Pantalla"), this);
    Option1_0->setObjectName(QStringLiteral("Option1_0"));
    // Screen is the default destination until Impresora is chosen.
    Option1_0->setChecked(true);
    Option1_0->setGeometry(ui::RectTwips(360, 840, 1500, 315));
    Option1_1 = new QRadioButton(QStringLiteral("Impresora"), this);
    Option1_1->setObjectName(QStringLiteral("Option1_1"));
    Option1_1->setGeometry(ui::RectTwips(2160, 840, 1500, 315));
    Command1 = new QPushButton(QStringLiteral("Imprimir"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(ui::RectTwips(4440, 780, 1935, 435));

    Label1_1 = new QLabel(QStringLiteral("Seleccione la Unidad de Grabación"), this);
    Label1_1->setObjectName(QStringLiteral("Label1_1"));
    Label1_1->setGeometry(ui::RectTwips(360, 1620, 4000, 285));
    CF1 = new ui::SelectorCarpeta(this);
    CF1->setObjectName(QStringLiteral("CF1"));
    CF1->setTituloDialogo(QStringLiteral(
        "Seleccione la Unidad y el Directorio donde Grabará los Informes para Presentar"));
    CF1->setGeometry(ui::RectTwips(360, 1920, 4000, 345));
    Rotula(CF1, Label1_1);
    Command2 = new QPushButton(QStringLiteral("Grabar Disco"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(ui::RectTwips(4440, 1875, 1935, 435));

    Label4_0 = new QLabel(this);
    Label4_0->setObjectName(QStringLiteral("Label4_0"));
    QFont progreso(QStringLiteral("MS Sans Serif"));
    progreso.setPointSizeF(9.75);
    progreso.setBold(true);
    Label4_0->setFont(progreso);
    Label4_0->setStyleSheet(QStringLiteral("color: #0000FF;"));
    Label4_0->setGeometry(ui::RectTwips(360, 2760, kAncho - 720, 345));

    Command3 = new QPushButton(QStringLiteral("SALIR"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(ui::RectTwips(kAncho - 2295, kAlto - 840, 1935, 495));

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // Created after Label4_0 and CF1 exist, because the writer is handed both widgets.
    grabador_ = std::make_unique<GrabadorDisco>(Label4_0, CF1);
}

FRenCheFinal::~FRenCheFinal() = default;

void FRenCheFinal::ImpRep(const QString& Reporte) {
    quorvel::ImpRep(Reporte, this);
}

void FRenCheFinal::Command1_Click() {
    // 0 means screen and 1 means printer; the destination is set before any report is requested.
    M().DestinoImpresion = Option1_0->isChecked() ? 0 : 1;
    SirvePedido(
        [](const PidePlantilla& pide) {
            // A NoIndustrial value of -1 selects the non-industrial reports; any other value
            // selects the industrial ones.
            for (const QString& reporte : ReportesRenovacion(M().NoIndustrial == -1))
                pide(QStringLiteral("Renovación"), reporte);
        },
        [this](const QString& reporte) { ImpRep(reporte); });
}

void FRenCheFinal::Command2_Click() {
    // Each exit path restores the cursor before showing a message, so the warning does not appear
    // under the wait cursor.
    ui::CursorEspera espera;
    Label4_0->clear();
    const bool noIndustrial = M().NoIndustrial == -1;
    const QString codigo = noIndustrial ? QStringLiteral("E1") : QStringLiteral("E");

    // Nothing is written unless the folder takes the files and every value
    // fits the exchange format.
    QString rechazo = CarpetaNoGrabable(CF1->Valor());
    try {
        if (rechazo.isEmpty())
            rechazo = VerificaFormulario(codigo);
        if (rechazo.isEmpty())
            rechazo = VerificaFormulario(QStringLiteral("X"));
    } catch (const db::DbError& e) {
        rechazo =
            QStringLiteral("ERROR AL LEER LOS FORMULARIOS DEL ESTABLECIMIENTO: ") + e.message();
    }
    if (!rechazo.isEmpty()) {
        espera.restaura();
        ui::MuestraAviso(rechazo);
        return;
    }

    db::Database& base = *M().BaseE;
    QString archivo;
    try {
        // archivo names the file being written at each stage, so a database error message names
        // the right file.
        archivo = ArchivoFormulario(codigo, M().IdEstActual);
        const QString salida = grabador_->GrabaBase(codigo);
        // An empty path skips the form's tables, but the establishment database below is still
        // written.
        if (!salida.isEmpty()) {
            const QStringList tablas = TablasRenovacion(noIndustrial);
            for (int i = 0; i < tablas.size(); ++i) {
                if (i < tablas.size() - kTablasPeriodo)
                    grabador_->GrabaTabla(salida, base, tablas[i]);
                else
                    grabador_->GrabaTablaRen(salida, base, tablas[i]);
            }
            grabador_->CierraBase();
            Label4_0->clear();
        }
        archivo = ArchivoEstablecimiento(M().IdEstActual);
        // The X database receives only the Establecimiento table.
        const QString establecimiento = grabador_->GrabaBase(QStringLiteral("X"));
        grabador_->GrabaTabla(establecimiento, base, QStringLiteral("Establecimiento"));
        grabador_->CierraBase();
        // The disk is closed only after both databases are closed.
        grabador_->CierraDisco();
        Label4_0->clear();
    } catch (const ErrorGrabacion& e) {
        rechazo = e.mensaje;
    } catch (const db::DbError& e) {
        rechazo = QStringLiteral("NO SE PUDO GRABAR EL ARCHIVO ") + archivo + QStringLiteral(": ") +
                  e.message();
    }
    espera.restaura();
    if (!rechazo.isEmpty()) {
        // Reached only for failures during writing, since a failed check returns before anything
        // is written; whatever was written is discarded.
        grabador_->Descarta();
        Label4_0->clear();
        ui::MuestraAviso(rechazo);
        return;
    }
    // The success text stays on the label until the next write clears it.
    Label4_0->setText(QStringLiteral("FIN DE LA GRABACIÓN"));
}

void FRenCheFinal::Command3_Click() {
    cierraCadena();
}

} // namespace quorvel
