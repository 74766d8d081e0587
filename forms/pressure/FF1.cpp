#include "forms/pressure/FF1.h"

#include "app/Module1.h"
#include "forms/pressure/Aparato.h"
#include "forms/pressure/FF2.h"
#include "platform/db/Database.h"
#include "platform/ui/MovimientoCampos.h"

#include <QComboBox>
#include <QLineEdit>

namespace quorvel {

FF1::FF1(QWidget* parent)
    : ListaAparatos(
          QStringLiteral("FAparatos"), QStringLiteral("Estado"),
          QStringLiteral("Archivo Maestro de Aparatos Sometidos a Presión"),
          QStringLiteral("Para agregar un Aparato Sometido a Presión en el Archivo Maestro, haga "
                         "<click> sobre el botón \"Agrega Aparato\". Para modificar o eliminar un "
                         "Aparato Sometido a Presión del Archivo Maestro, selecciónelo de la lista "
                         "haciendo <click> sobre el renglón y luego haga <click> sobre el botón "
                         "correpondiente."),
          false, parent) {
    setObjectName(QStringLiteral("FF1"));
    AreaAparato& a = area();
    const QComboBox* estado = a.Combo1;
    chequeo({[estado] { return M().ModoAlta == -1 && estado->currentIndex() == 1; },
             QStringLiteral("ESTA AGREGANDO UN APARATO QUE ESTA DE BAJA")});

    // A clicked line fills the fields from the list once its row is found.
    variantes({.llegada = Llegada::ListaComprobada,
               .mensajeLectura = QStringLiteral("ERROR DE LECTURA DEL APARATO"),
               .focoAlAgregar = a.Text1[0],
               .focoAlModificar = a.Text1[0],
               .navegacionConservada = false,
               .mensajeSinNumeros = QStringLiteral("NO SE PUEDEN INGRESAR MAS DE 10000 APARATOS"),
               .cierreComoSalir = false,
               .limpiaAlSeleccionar = true});
    // The selected vessel's number shows in the edit area; a new one has none
    // until it is saved.
    alEntrar(EnSeleccion, [this] { area().MuestraNumero(NroActual()); });
    alEntrar(EnModificacion, [this] { area().MuestraNumero(NroActual()); });
    alEntrar(EnAlta, [this] { area().MuestraNumero(0); });
    // The vessel's declared copy goes with it.
    alEliminar([](qint16 numero) {
        M().BaseF->exec(
            QStringLiteral("DELETE FROM FDeclaracion WHERE IdEst = ? AND IdAparato = ?"),
            {db::Value(M().IdEstActual), db::Value(int(numero))});
    });
    navegacion(0, QStringLiteral("A Ingresar Declaración Jurada >>"), {4920, 5700, 3015, 375},
               [] { return std::make_unique<FF2>(); });
    navegacion(1, QStringLiteral("Salir"), {8040, 5700, 1335, 375});

    // Enter goes round the fields; Esc goes back, and stays in the first.
    const QList<QWidget*> orden = a.Entradas();
    ordenCampos(orden, true);
    movimiento()->alEnter(orden.last(), orden.first());
}

} // namespace quorvel
