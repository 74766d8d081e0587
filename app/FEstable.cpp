/*
 * Screen that adds, changes and deletes the rows of Establecimiento in FE.mdb, built on the
 * EditorRenglones base through declarations. It places its controls from kPiezas, ties each
 * control to a column and to a list column, and lists the checks that must pass before a save. A
 * save also writes FA.mdb through the alias "fa" in the same transaction, and a delete goes
 * through BorraEstablecimiento. Its event filter skips the establishment number, which is never
 * typed, and runs the CUIT and industry checks whenever either field is left.
 */
#include "app/FEstable.h"

#include "app/BorraEstablecimiento.h"
#include "app/Digitos.h"
#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "pages/CajaCuit.h"
#include "pages/Diseno.h"
#include "platform/db/Database.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Formato.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/Teclado.h"
#include "tallix/TalEdit.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace quorvel {

namespace {

// The same text serves the save check and the warning given when the industry field is left.
const QString kIndustriaIncorrecta =
    QStringLiteral("LA IDENTIFICACION DE LA INDUSTRIA NO ES CORRECTA");

// Only the first eight digits carry the check; the number is stored whole in a Long column, and
// the exchange files carry it as a Long too.
constexpr qint64 kMayorIndustria = std::numeric_limits<qint32>::max();

// The control names here are the ones the constructor looks up with Control, and the same table
// goes to both Coloca and areaEdicion.
const Pieza kPiezas[] = {
    {Tipo::Etiqueta, "Label1_0", 180, 690, 1200, 255, "CUIT:", 0, nullptr, Negrita},
    {Tipo::Mascara, "MaskEdBox1", 1440, 660, 1515, 315, "##-########/#", 0, "Label1_0"},
    {Tipo::Etiqueta, "Label1_1", 180, 1095, 1200, 255, "Razon Social:", 0, nullptr, Negrita},
    {Tipo::Texto, "Text1_0", 1440, 1080, 7890, 285, nullptr, 80, "Label1_1"},
    {Tipo::Marco, "Shape1", 180, 1500, 9195, 1110},
    {Tipo::Etiqueta, "Label1_2", 300, 1650, 1800, 255, "Establecimiento Nro:"},
    {Tipo::Numero, "IntText1_0", 2160, 1620, 1575, 315, nullptr, 0, "Label1_2", FondoVentana},
    {Tipo::Etiqueta, "Label1_3", 5100, 1650, 1440, 255, "Industria Nro:"},
    {Tipo::Numero, "IntText1_1", 6600, 1620, 1575, 315, nullptr, 0, "Label1_3", FondoVentana},
    {Tipo::Etiqueta, "Label1_4", 300, 2055, 1800, 255, "Planta / Establecimiento"},
    {Tipo::Texto, "Text1_1", 2160, 2040, 7110, 285, nullptr, 80, "Label1_4"},
};

// An empty or unreadable box reads as 0. Traced through ValidaNroIndustria, 0 pads to "00000000":
// base 0 has check digit 0, which matches, so an empty industry number passes.
qint64 Industria(const tallix::TalEdit* caja) {
    return ui::LeeEntero(caja->Text()).value_or(0);
}

} // namespace

FEstable::FEstable(QWidget* parent) : EditorRenglones(parent) {
    setObjectName(QStringLiteral("FEstable"));
    VentanaFija(this, 9495, 5295);
    titulo(QStringLiteral(" Datos del Establecimiento"), 9495, 435, 12);
    LabelTitulo()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Coloca(this, kPiezas);
    cuit_ = Control<ui::MaskEdBox>(this, QStringLiteral("MaskEdBox1"));
    razonSocial_ = Control<QLineEdit>(this, QStringLiteral("Text1_0"));
    numero_ = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_0"));
    industria_ = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_1"));
    planta_ = Control<QLineEdit>(this, QStringLiteral("Text1_1"));

    configura({.base = [] { return M().BaseE.get(); },
               .tabla = QStringLiteral("Establecimiento"),
               .dueno = {},
               .numero = QStringLiteral("IdEst"),
               .limite = 500,
               .patron = QStringLiteral("000")});
    // The number box is never typed (see eventFilter), so IdEst only goes from the row into the
    // box.
    campo(Campo::DeNumero(QStringLiteral("IdEst"), numero_, QStringLiteral("000")).soloAlCargar());
    campo(Campo::DeNumero(QStringLiteral("IdIndustria"), industria_, QStringLiteral("########0")));
    // The CUIT is stored as the box's text, the same form alGrabar uses to find the company in
    // Empresas.
    campo(Campo::De(QStringLiteral("CUIT"), cuit_, GuardaTexto::ComoEsta));
    campo(Campo::De(QStringLiteral("RazonSocial"), razonSocial_));
    campo(Campo::De(QStringLiteral("Planta"), planta_));

    using ui::Alineacion;
    columna({QStringLiteral("Establecimiento"), 1440});
    columna({QStringLiteral("Industria"), 1440, Alineacion::Derecha, QStringLiteral("IdIndustria"),
             QStringLiteral("#######0"), industria_});
    columna({QStringLiteral("Planta"),
             4800,
             Alineacion::Izquierda,
             QStringLiteral("Planta"),
             {},
             planta_});
    columna({QStringLiteral("CUIT"), 1440, Alineacion::Centro, QStringLiteral("CUIT"), {}, cuit_});
    columna({QStringLiteral("Razón Social"),
             4800,
             Alineacion::Izquierda,
             QStringLiteral("RazonSocial"),
             {},
             razonSocial_});

    // The three emptiness checks come before the CUIT and industry checks, which judge the
    // contents.
    chequeo({[this] { return CuitVacia(cuit_); },
             QStringLiteral("DEBE SELECCIONAR UN NUMERO DE CUIT VALIDO")});
    chequeo({[this] { return EnBlanco(razonSocial_); },
             QStringLiteral("DEBE INGRESAR UNA RAZON SOCIAL")});
    chequeo({[this] { return EnBlanco(planta_); },
             QStringLiteral("DEBE INGRESAR EL NOMBRE$ DE UNA PLANTA")});
    // The field checks run only when a field is left; a number saved must
    // pass them whatever the focus did.
    chequeo(
        {[this] { return ErrorCuit(cuit_) == QStringLiteral("EL Nº DE CUIT NO ESTA COMPLETO"); },
         QStringLiteral("EL Nº DE CUIT NO ESTA COMPLETO")});
    // Any CUIT error other than "incomplete", which has its own message above, gives this one.
    chequeo({[this] { return !ErrorCuit(cuit_).isEmpty(); },
             QStringLiteral("EL Nº DE CUIT NO ES VALIDO")});
    // An empty title, like the warning IntText1_1_LostFocus shows when the field is left.
    chequeo(Chequeo([this] { return !IndustriaValida(); }, kIndustriaIncorrecta).titulado({}));

    variantes(
        {.llegada = Llegada::Tabla,
         .mensajeLectura = QStringLiteral("ERROR DE LECTURA DEL ESTABLECIMIENTO"),
         .focoAlAgregar = nullptr,
         .focoAlModificar = cuit_,
         .navegacionConservada = false,
         .mensajeSinNumeros = QStringLiteral("NO SE PUEDEN INGRESAR MAS DE 500 ESTABLECIMIENTOS")});
    areaEdicion(kPiezas);

    // Loading this screen clears the current establishment. When the main window calls Activa
    // after the screen, it hides the menus that need one.
    antesDeCargar([] {
        M().IdEstActual = 0;
        return true;
    });
    // Form A's row and the company follow the saved names, in the same
    // transaction as the establishment: FA.mdb is attached to FE.mdb's
    // connection while the save runs.
    adjunta({QStringLiteral("fa"), [] { return M().BaseA.get(); }});
    // Form A's row for this number gets the industry and plant, and the Empresas row with this
    // CUIT gets the company name. When no row matches, an UPDATE changes nothing and does not
    // fail.
    alGrabar([this](qint16 numero) {
        db::Database& fe = *M().BaseE;
        const QString planta = planta_->text().trimmed();
        fe.exec(QStringLiteral("UPDATE fa.AEstablecimiento SET IdIndustria = ?, Planta = ?"
                               " WHERE IdEst = ?"),
                {db::Value(Industria(industria_)), db::Value(planta), db::Value(int(numero))});
        fe.exec(QStringLiteral("UPDATE fa.Empresas SET RazonSocial = ? WHERE CUIT = ?"),
                {db::Value(razonSocial_->text().trimmed()), db::Value(cuit_->Text())});
    });
    // The qint16 number widens to BorraEstablecimiento's qint32.
    borraCon([](qint16 numero) { BorraEstablecimiento(numero); });

    botones({QStringLiteral("Agrega Establecimiento"), QStringLiteral("Modifica Establecimiento"),
             QStringLiteral("Elimina Establecimiento")},
            2820, 1935, 375, {180, 2160, 4200});
    boton(3, QStringLiteral("Grabar"), {7020, 2820, 1095, 375});
    boton(4, QStringLiteral("Cancelar"), {8220, 2820, 1095, 375});
    navegacion(0, QStringLiteral("Correcto"), {6360, 4800, 1455, 375});
    navegacion(1, QStringLiteral("Salir"), {7920, 4800, 1455, 375});
    lista(180, 3300, 9240, 1410);
    explica(QStringLiteral(
                "Para agregar un Establecimiento, haga <click> sobre el botón \"Agrega "
                "Establecimiento\". Para modificar o Eliminar un Establecimiento, selecciónelo de "
                "la lista haciendo <click> sobre el renglón y luego haga <click> sobre el botón "
                "correpondiente."),
            180, 600, 9195, 2010);

    // Each widget is followed by the next in the array, starting at the plant field and ending at
    // Command1(1).
    QWidget* tab[] = {planta_,     Command1(0), Command1(3), Command1(4), Command2(0),
                      Command2(1), LV1(),       Command1(2), Command1(1)};
    for (std::size_t i = 0; i + 1 < std::size(tab); ++i)
        setTabOrder(tab[i], tab[i + 1]);
    ui::ConservaOrdenPropio(this);

    // Enter goes CUIT, company name, industry, plant, then back to CUIT. Esc goes back the other
    // way, except from the CUIT, where the target is nullptr, and from a blank company name, which
    // is refused with a warning.
    ui::MovimientoCampos* mov = movimiento();
    mov->alEnter(cuit_, razonSocial_);
    mov->alEsc(cuit_, static_cast<QWidget*>(nullptr));
    mov->alEnter(razonSocial_, industria_);
    mov->alEsc(razonSocial_, [this]() -> QWidget* {
        if (EnBlanco(razonSocial_)) {
            ui::MuestraAviso(QStringLiteral("LA RAZON SOCIAL NO PUEDE SER NULA."));
            return nullptr;
        }
        return cuit_;
    });
    mov->alEnter(industria_, planta_);
    mov->alEsc(industria_, razonSocial_);
    mov->alEnter(planta_, cuit_);
    mov->alEsc(planta_, industria_);

    // A number box reports its focus to filters on the box itself.
    for (QObject* w : {static_cast<QObject*>(cuit_), static_cast<QObject*>(numero_),
                       static_cast<QObject*>(industria_)})
        w->installEventFilter(this);
}

bool FEstable::eventFilter(QObject* objeto, QEvent* evento) {
    // Any focus reaching the number box is sent on at once.
    if (evento->type() == QEvent::FocusIn && objeto == numero_) {
        // The establishment number is shown, never typed: the focus passes
        // on, back past it when the user comes with Shift+Tab.
        if (static_cast<QFocusEvent*>(evento)->reason() == Qt::BacktabFocusReason)
            ui::PasaFoco(numero_, false);
        else
            industria_->setFocus();
    } else if (evento->type() == QEvent::FocusOut && (objeto == cuit_ || objeto == industria_)) {
        // Switching to another window is not leaving the field.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
            if (objeto == cuit_)
                MaskEdBox1_LostFocus();
            else
                IntText1_1_LostFocus();
        }
    }
    // Every event, handled above or not, still reaches the base class filter.
    return EditorRenglones::eventFilter(objeto, evento);
}

// Only a refused CUIT keeps the focus. Other invalid states let the user leave, and only a valid
// CUIT looks the company up.
void FEstable::MaskEdBox1_LostFocus() {
    const EstadoCuit estado = SaleDeCuit(cuit_);
    if (estado == EstadoCuit::Rechazada) {
        cuit_->setFocus();
        return;
    }
    if (estado != EstadoCuit::Valida)
        return;
    Module1& m = M();
    // A known CUIT fills in its company name and jumps to the industry, past the name field.
    if (AbreEmpresa(cuit_->Text()) > 0) {
        razonSocial_->setText(m.RsEmpresas.field(QStringLiteral("RazonSocial")).toText());
        industria_->setFocus();
    }
    // The company recordset is closed whether or not a row was found.
    m.RsEmpresas.Close();
}

// A number too large for its column could not be stored, whatever its first eight digits say.
bool FEstable::IndustriaValida() const {
    // A number above the qint32 maximum fails even when its first eight digits pass. 2147483648 is
    // rejected, however its eighth digit compares.
    const qint64 n = Industria(industria_);
    return n <= kMayorIndustria && ValidaNroIndustria(n) != -1;
}

// The warning has no title, and the focus goes back to the industry box.
void FEstable::IntText1_1_LostFocus() {
    if (!IndustriaValida()) {
        ui::MuestraAviso(kIndustriaIncorrecta, QString());
        industria_->setFocus();
    }
}

} // namespace quorvel
