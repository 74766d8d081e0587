/*
 * Builds the disk-writing screen and drives the writing of the ticked forms' exchange files. The
 * constructor lays out the shared title band, a folder selector CF1, the form list LV1, a status
 * label Label3 and two buttons, then hands Label3 and CF1 to a GrabadorDisco. Graba works in two
 * passes. First it checks the folder, every ticked form and the X file, and writes nothing on the
 * first rejection. Then it writes each form through GrabaFormulario, followed by X, closes the
 * disk, and on any failure discards what the writer holds.
 */
#include "output/FGeneraDisco.h"

#include "app/Module1.h"
#include "output/ArmaListaFormularios.h"
#include "output/FImpresion.h"
#include "output/Intercambio.h"
#include "pages/Diseno.h"
#include "platform/db/DbError.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/SelectorCarpeta.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace quorvel {

namespace {

// Screen size in twips; the band, the list and the buttons are placed relative to kAncho.
constexpr int kAncho = 7530;
constexpr int kAlto = 6720;

} // namespace

FGeneraDisco::FGeneraDisco(QWidget* parent) : ui::PantallaCadena(parent) {
    PreparaPantallaSalida(this, QStringLiteral("FGeneraDisco"),
                          QStringLiteral("Creación de Discos de las Mivra"), kAncho, kAlto);

    CreaBandaTitulo(this, kAncho, Shape1, Label2_0, Label2_1);

    Label1_1 = new QLabel(QStringLiteral("Seleccione la Unidad de Grabación"), this);
    Label1_1->setObjectName(QStringLiteral("Label1_1"));
    Label1_1->setGeometry(ui::RectTwips(120, 900, 7200, 285));
    CF1 = new ui::SelectorCarpeta(this);
    CF1->setObjectName(QStringLiteral("CF1"));
    CF1->setGeometry(ui::RectTwips(120, 1200, kAncho - 240, 375));
    CF1->setTituloDialogo(QStringLiteral(
        "Seleccione la Unidad y el Directorio donde Grabará los Informes para Presentar"));
    Rotula(CF1, Label1_1);

    Label1_0 = new QLabel(QStringLiteral("Seleccione las Mivra a Grabar en el disco"), this);
    Label1_0->setObjectName(QStringLiteral("Label1_0"));
    Label1_0->setGeometry(ui::RectTwips(120, 1680, 7200, 285));
    LV1 = CreaListaFormularios(this);
    LV1->setGeometry(ui::RectTwips(120, 1980, kAncho - 240, 2895));
    Rotula(LV1, Label1_0);

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(ui::RectTwips(120, 4980, kAncho - 240, 570));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);
    QFont negrita = font();
    negrita.setBold(true);
    Label3->setFont(negrita);
    Label3->setStyleSheet(QStringLiteral("color: #0000FF;"));

    Command1_0 = new QPushButton(QStringLiteral("Grabar"), this);
    Command1_0->setObjectName(QStringLiteral("Command1_0"));
    Command1_0->setGeometry(ui::RectTwips(120, 5970, 1935, 495));
    Command1_1 = new QPushButton(QStringLiteral("Salir"), this);
    Command1_1->setObjectName(QStringLiteral("Command1_1"));
    // The Salir button is right-aligned. 7530 minus 2055 puts its 1935-twip width 120 twips from
    // the right edge, matching Grabar's left margin.
    Command1_1->setGeometry(ui::RectTwips(kAncho - 2055, 5970, 1935, 495));
    connect(Command1_0, &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command1_1, &QPushButton::clicked, this, [this] { Command1_Click(1); });

    // The writer reports its progress in Label3 and reads the folder of CF1.
    grabador_ = std::make_unique<GrabadorDisco>(Label3, CF1);
}

bool FGeneraDisco::Carga() {
    // On this screen the E1 row reads Residuos Especiales No Industriales; the print screen writes
    // NO in capitals.
    return CargaFormularios(Label2_0, Label2_1, LV1,
                            QStringLiteral("Formulario Residuos Especiales No Industriales"));
}

void FGeneraDisco::Command1_Click(int index) {
    if (index == 1) {
        cierraCadena();
        return;
    }
    Graba();
}

bool FGeneraDisco::GrabaFormulario(const QString& codigo) {
    const FormularioIntercambio* f = FormularioDeCodigo(codigo);
    // An unknown code writes nothing and returns false.
    if (!f)
        return false;
    const QString salida = grabador_->GrabaBase(codigo);
    // An empty output name from GrabaBase stops this form with false before any table is written.
    if (salida.isEmpty())
        return false;
    for (const QString& tabla : f->tablasEscritas) {
        // The Empresas table of form A goes through GrabaEmpresa. Every other table is copied by
        // GrabaTabla from the form's local database.
        if (codigo == QLatin1String("A") && tabla == QLatin1String("Empresas"))
            grabador_->GrabaEmpresa(salida, tabla);
        else
            grabador_->GrabaTabla(salida, BaseLocal(f->base), tabla);
    }
    // Each form's output is closed before the next form's is opened, and the progress label is
    // cleared.
    grabador_->CierraBase();
    Label3->clear();
    return true;
}

void FGeneraDisco::Graba() {
    ui::CursorEspera espera;
    Label3->clear();
    QStringList codigos;
    // Codes come from column 0 of the ticked rows, in list order, so files are written in the
    // order the list shows.
    for (int i = 0; i < LV1->cuenta(); ++i)
        if (LV1->marcado(LV1->item(i)))
            codigos.append(LV1->item(i)->text(0));
    if (codigos.isEmpty()) {
        Label3->setText(QStringLiteral("NO GRABÓ NINGÚN FORMULARIO"));
        return;
    }

    // Nothing is written unless the folder takes the files and every value of
    // every ticked form fits the exchange format as it is.
    QString rechazo = CarpetaNoGrabable(CF1->Valor());
    try {
        // Once a check fails the remaining codes are skipped, so only the first rejection is
        // shown. The identity code X is checked last.
        for (const QString& codigo : std::as_const(codigos))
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

    QString archivo;
    try {
        for (const QString& codigo : std::as_const(codigos)) {
            // archivo is set before each write so that a database error names the file being
            // written.
            archivo = ArchivoFormulario(codigo, M().IdEstActual);
            GrabaFormulario(codigo);
        }
        archivo = ArchivoEstablecimiento(M().IdEstActual);
        // The identity file X is written after every ticked form, and the disk is closed only
        // after it.
        GrabaFormulario(QStringLiteral("X"));
        grabador_->CierraDisco();
    } catch (const ErrorGrabacion& e) {
        rechazo = e.mensaje;
    } catch (const db::DbError& e) {
        rechazo = QStringLiteral("NO SE PUDO GRABAR EL ARCHIVO ") + archivo + QStringLiteral(": ") +
                  e.message();
    }
    if (!rechazo.isEmpty()) {
        // Any failure in the writing pass has the writer discard what it holds and clears the
        // status label before the message shows.
        grabador_->Descarta();
        Label3->clear();
        espera.restaura();
        ui::MuestraAviso(rechazo);
        return;
    }
    espera.restaura();
    Label3->setText(QStringLiteral("FIN DE LA GRABACIÓN"));
}

} // namespace quorvel
