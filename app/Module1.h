#pragma once

#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QString>

#include <array>
#include <memory>

class QTreeWidgetItem;

namespace quorvel {

// The state every screen shares, one record for the whole run. Names follow
// the rest of the program so that screens read as they are described.
struct Module1 {
    // The six declaration databases, open from start-up to "Salir".
    std::unique_ptr<db::Database> BaseA; // FA.mdb: form A, Empresas, districts, rubros, activities
    std::unique_ptr<db::Database> BaseB; // FB.mdb: form B, NCA
    std::unique_ptr<db::Database> BaseC; // FC.mdb: form C
    std::unique_ptr<db::Database> BaseD; // FD.mdb: form D
    std::unique_ptr<db::Database>
        BaseE; // FE.mdb: Establecimiento, forms E and E1, renewal, waste references
    std::unique_ptr<db::Database> BaseF; // FF.mdb: form F

    // Program folder with a trailing "/".
    QString RutaApp;
    // Password of the six databases (from the settings); kept only to attach
    // the files to one another for the establishment file's cascade delete.
    QString ClaveBases;

    // Current selection; IdEstActual 0 = no establishment.
    qint32 IdEstActual = 0;
    QString PlantaActual;
    QString CuitActual;
    QString RazonSocialActual;

    qint32 CantRegistros = 0;
    qint16 ModoAlta = 0; // -1 adding, 0 modifying
    QString PreexistenteActual;
    qint16 NoIndustrial = 0; // -1 not industrial
    qint32 TipoGaseosoActual = 0;

    // Next report.
    QString NombreReporte;
    QString TablaReporte;
    qint32 DestinoImpresion = 0; // 0 screen, 1 printer
    qint32 PeriodoActual = 0;

    // Keys handed from a list to its child pages.
    qint32 IdResiduoActual = 0;
    QString DetalleResiduoActual;
    db::Currency CantidadResiduoActual;
    QString IndiceEstado;
    QString CaractHActual;
    qint32 EquipoActual = 0;
    qint32 ConductoActual = 0;
    qint32 DifusaActual = 0;
    std::unique_ptr<db::Database> BaseSalida;
    std::unique_ptr<db::Database> BaseEntrada;
    qint32 IdEstOrigen = 0;
    qint32 IdEstDestino = 0;

    // Shared recordsets. Opening a result into one replaces what it held.
    db::Recordset RsTrabajo;
    db::Recordset RsAuxiliar;
    db::Recordset RsAEstablecimiento;
    db::Recordset RsACertificados;
    db::Recordset RsADoReal;
    db::Recordset RsAMedio;
    db::Recordset RsEmpresas;
    db::Recordset RsRubros;
    db::Recordset RsActividad;
    db::Recordset RsBGenerales;
    db::Recordset RsBPersonal;
    db::Recordset RsNCA;
    db::Recordset RsCategorias;
    db::Recordset RsSustEsp;

    // The list row being filled or scanned.
    QTreeWidgetItem* ItemLista = nullptr;

    // Back to the zeroed state of start-up (tests use it between cases).
    void Reinicia();
};

// The one shared record of the running program.
Module1& M();

} // namespace quorvel
