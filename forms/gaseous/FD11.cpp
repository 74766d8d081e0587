/*
 * Builds the D-1 equipment list as a row editor over DEquipo. Its rows belong to the current
 * establishment (IdEst) and are numbered in Equipo, up to 500. The kPiezas table places the
 * controls. The campo, columna and chequeo calls bind those controls to table columns, and the
 * alEntrar hooks refresh the number displays as the editor changes state. Saving a row makes it
 * the current equipment and opens its fuel list (FD12). Deleting a row also removes its fuel and
 * raw-material rows.
 */
#include "forms/gaseous/FD11.h"

#include "app/Module1.h"
#include "forms/gaseous/FD12.h"
#include "forms/gaseous/FD21.h"
#include "pages/Diseno.h"
#include "platform/db/Database.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Formato.h"
#include "platform/ui/MovimientoCampos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quorvel {

namespace {

// Layout in twips, the same unit as the column widths. Label1_4 and Label2 form the bold number
// line, and Label2 is filled by the alEntrar hooks. Text1_1 carries SoloLectura. The Shape1
// rectangle (120, 600, 9270, 3480) is the same one passed to explica below, so the help text
// covers exactly the editing frame.
const Pieza kPiezas[] = {
    {Tipo::Marco, "Shape1", 120, 600, 9270, 3480},
    {Tipo::Etiqueta, "Label1_4", 240, 690, 1200, 255, "Nº de Equipo", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label2", 1500, 690, 800, 255, "", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_0", 240, 1020, 4200, 255, "1.1.1 Identificación del Equipo en Planta"},
    {Tipo::Texto, "Text1_0", 240, 1275, 6600, 285, nullptr, 80, "Label1_0"},
    {Tipo::Etiqueta, "Label1_1", 7080, 1020, 1800, 255, "1.1.2 Equipo Nº"},
    {Tipo::Texto, "Text1_1", 7080, 1275, 1200, 285, nullptr, 0, "Label1_1", SoloLectura},
    {Tipo::Etiqueta, "Label1_2", 240, 1650, 4200, 255, "1.1.3 Descripción"},
    {Tipo::Multilinea, "Text1_2", 240, 1905, 9030, 855, nullptr, 0, "Label1_2"},
    {Tipo::Etiqueta, "Label1_3", 240, 2850, 4200, 255, "1.1.4 Proceso que desarrolla el equipo"},
    {Tipo::Multilinea, "Text1_3", 240, 3105, 9030, 855, nullptr, 0, "Label1_3"},
};

} // namespace

FD11::FD11(QWidget* parent) : EditorRenglones(parent) {
    setObjectName(QStringLiteral("FD11"));
    VentanaFija(this, 9510, 7350);
    titulo(QStringLiteral("D-1 Equipos donde se generan contaminantes"), 9510, 495, 14);
    Coloca(this, kPiezas);
    label2_ = Control<QLabel>(this, QStringLiteral("Label2"));
    identificacion_ = Control<QLineEdit>(this, QStringLiteral("Text1_0"));
    numero_ = Control<QLineEdit>(this, QStringLiteral("Text1_1"));
    // The equipment's number is only shown: a click on it goes on to the description.
    ui::NoRetieneFoco(numero_);
    descripcion_ = Control<QPlainTextEdit>(this, QStringLiteral("Text1_2"));
    proceso_ = Control<QPlainTextEdit>(this, QStringLiteral("Text1_3"));

    // Rows are keyed by IdEst plus the Equipo number. The owner value is a lambda, so
    // M().IdEstActual is read each time the key is used, not when the form is built. Limit 500 and
    // pattern 000 agree: the largest number, 500, still fits in three digits.
    configura({.base = [] { return M().BaseD.get(); },
               .tabla = QStringLiteral("DEquipo"),
               .dueno = {{QStringLiteral("IdEst"), [] { return db::Value(M().IdEstActual); }}},
               .numero = QStringLiteral("Equipo"),
               .limite = 500,
               .patron = QStringLiteral("000")});
    campo(Campo::De(QStringLiteral("Identificacion"), identificacion_));
    campo(Campo::De(QStringLiteral("Descripcion"), descripcion_));
    campo(Campo::De(QStringLiteral("Proceso"), proceso_));

    using ui::Alineacion;
    // The first column shows the row number itself, 900 twips wide, with no control or field
    // behind it.
    columna({QStringLiteral("Equipo"), 900});
    columna({.encabezado = QStringLiteral("Equipo en Planta"),
             .anchoTwips = 2400,
             .columna = QStringLiteral("Identificacion"),
             .control = identificacion_,
             .recortaAlCopiar = true});
    columna({.encabezado = QStringLiteral("Descripción"),
             .anchoTwips = 3000,
             .columna = QStringLiteral("Descripcion"),
             .control = descripcion_,
             .recortaAlCopiar = true});
    columna({.encabezado = QStringLiteral("Proceso"),
             .anchoTwips = 3000,
             .columna = QStringLiteral("Proceso"),
             .control = proceso_,
             .recortaAlCopiar = true});

    // Proceso has no check, so it may be stored blank; the identification and the description may
    // not.
    chequeo({[this] { return EnBlanco(identificacion_); },
             QStringLiteral("DEBE INGRESAR UNA IDENTIFICACIÓN DEL EQUIPO EN PLANTA")});
    chequeo({[this] { return EnBlanco(descripcion_); },
             QStringLiteral("DEBE INGRESAR UNA DESCRIPCIÓN DEL EQUIPO")});

    variantes({.llegada = Llegada::ListaComprobada,
               .mensajeLectura = QStringLiteral("ERROR DE LECTURA DEL EQUIPO"),
               .focoAlAgregar = identificacion_,
               .focoAlModificar = identificacion_,
               .mensajeSinNumeros = QStringLiteral("NO SE PUEDEN INGRESAR MAS DE 500 EQUIPOS")});
    areaEdicion(kPiezas);

    // Shared by two hooks. NroActual 7 gives "007" here, while the read-only box uses ######0 and
    // shows "7".
    const auto numero = [this] { return ui::FormatoEntero(NroActual(), QStringLiteral("000")); };
    // A new row has no number yet, so both number displays are emptied instead of keeping the last
    // selection's number.
    alEntrar(EnAlta, [this] {
        label2_->clear();
        numero_->clear();
    });
    // When modifying, only the bold label is refreshed; the read-only box keeps what selection
    // wrote into it.
    alEntrar(EnModificacion, [this, numero] { label2_->setText(numero()); });
    alEntrar(EnSeleccion, [this, numero] {
        label2_->setText(numero());
        numero_->setText(ui::FormatoEntero(NroActual(), QStringLiteral("######0")));
    });

    // The fuels and raw materials go with their equipment, in the same
    // transaction; the ducts' connections to it stay.
    alEliminar([](qint16 equipo) {
        // One key serves both deletes. The qint16 number is widened to int for db::Value.
        const db::Params clave{db::Value(M().IdEstActual), db::Value(int(equipo))};
        M().BaseD->exec(QStringLiteral("DELETE FROM DEquiComb WHERE IdEst = ? AND Equipo = ?"),
                        clave);
        M().BaseD->exec(QStringLiteral("DELETE FROM DEquiMatPrima WHERE IdEst = ? AND Equipo = ?"),
                        clave);
    });
    despuesDeGrabar([this](qint16 equipo) {
        // EquipoActual must be set before pasaA, because FD12 reads it through its owner lambdas
        // and its header. Without this, the fuels would be filed under the previously current
        // equipment.
        M().EquipoActual = equipo;
        pasaA([] { return std::make_unique<FD12>(); });
    });

    botones({QStringLiteral("Agrega Equipo"), QStringLiteral("Modifica Equipo"),
             QStringLiteral("Elimina Equipo"), QStringLiteral("Grabar"),
             QStringLiteral("Cancelar")},
            4200, 1695, 375, {120, 1920, 3720, 6120, 7740});
    // Slot 0 goes on to the duct list (FD21); slot 1, Salir, is given no form to build.
    navegacion(0, QStringLiteral("Siguiente >>"), {6120, 6840, 1575, 375},
               [] { return std::make_unique<FD21>(); });
    navegacion(1, QStringLiteral("Salir"), {7800, 6840, 1575, 375});
    lista(120, 4680, 9270, 2040);
    explica(QStringLiteral("Para agregar un Equipo, haga <click> sobre el botón \"Agrega "
                           "Equipo\". Para modificar o eliminar un Equipo, selecciónelo de la "
                           "lista haciendo <click> sobre el renglón y luego haga <click> sobre el "
                           "botón correpondiente."),
            120, 600, 9270, 3480);

    // Enter moves from identification to description, and Esc on Proceso returns to the
    // description. No Enter target leads to Proceso, because the description's Enter target is
    // null.
    ui::MovimientoCampos* mov = movimiento();
    mov->alEnter(identificacion_, descripcion_);
    mov->alEsc(identificacion_, static_cast<QWidget*>(nullptr));
    mov->alEnter(descripcion_, static_cast<QWidget*>(nullptr));
    mov->alEsc(descripcion_, static_cast<QWidget*>(nullptr));
    mov->alEnter(proceso_, static_cast<QWidget*>(nullptr));
    mov->alEsc(proceso_, descripcion_);
}

} // namespace quorvel
