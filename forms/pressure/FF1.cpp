#include "forms/pressure/FF1.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/pressure/Aparato.h"
#include "forms/pressure/FF2.h"
#include "platform/db/Database.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorvel {

namespace {

// Where the list page's own controls stand, with their captions.
const Pieza kLugares[] = {
    {Tipo::Boton, "Command1_0", 120, 2640, 1815, 375, "Agrega Aparato"},
    {Tipo::Boton, "Command1_1", 2040, 2640, 1815, 375, "Modifica Aparato"},
    {Tipo::Boton, "Command1_2", 3960, 2640, 1815, 375, "Elimina Aparato"},
    {Tipo::Boton, "Command1_3", 7020, 2640, 1095, 375, "Grabar"},
    {Tipo::Boton, "Command1_4", 8220, 2640, 1155, 375, "Cancelar"},
    {Tipo::Boton, "Command2_0", 4920, 5700, 3015, 375, "A Ingresar Declaración Jurada >>"},
    {Tipo::Boton, "Command2_1", 8040, 5700, 1335, 375, "Salir"},
};

const char* const kExplica =
    "Para agregar un Aparato Sometido a Presión en el Archivo Maestro, haga <click> sobre el "
    "botón \"Agrega Aparato\". Para modificar o eliminar un Aparato Sometido a Presión del "
    "Archivo Maestro, selecciónelo de la lista haciendo <click> sobre el renglón y luego haga "
    "<click> sobre el botón correpondiente.";

} // namespace

FF1::FF1(QWidget* parent) : EditorRenglones(kMaxAparatos, QStringLiteral("000"), parent) {
    setObjectName(QStringLiteral("FF1"));
    area_ = std::make_unique<AreaAparato>(this, QStringLiteral("Estado"), false);
    PreparaPantallaAparatos(*this,
                            QStringLiteral("Archivo Maestro de Aparatos Sometidos a Presión"),
                            QString::fromUtf8(kExplica), kLugares);
    connect(LV1, &ui::ListaVista::ColumnClick, this, &FF1::LV1_ColumnClick);

    // Enter goes round the fields; Esc goes back, and stays in the first.
    movimientos_ = new ui::MovimientoCampos(this);
    const QList<QWidget*> orden = area_->Entradas();
    movimientos_->orden(orden);
    movimientos_->alEnter(orden.last(), orden.first());
}

FF1::~FF1() = default;

void FF1::Command2_Click(int index) {
    if (index == 0)
        pasaA([] { return std::make_unique<FF2>(); });
    else
        cierraCadena();
}

void FF1::LV1_ColumnClick(int columna) {
    if (ColumnaOrdenable(columna))
        LV1->ordena(columna);
}

void FF1::LeeRenglones() {
    Module1& m = M();
    m.CantRegistros = AbreFAparatos(m.IdEstActual, -1);
    for (; m.CantRegistros != 0 && !m.RsTrabajo.Eof(); m.RsTrabajo.MoveNext())
        AgregaRenglon(m.RsTrabajo.field(QStringLiteral("IdAparato")).toLong(),
                      TextosFila(m.RsTrabajo, QStringLiteral("Estado")));
    m.RsTrabajo.Close();
}

QList<QWidget*> FF1::CamposEdicion() const {
    return area_->Controles();
}

void FF1::LimpiaCampos() {
    area_->Limpia();
}

bool FF1::MuestraRenglon(QTreeWidgetItem* item, qint16 numero) {
    Module1& m = M();
    area_->Limpia();
    area_->MuestraNumero(numero);
    m.CantRegistros = AbreFAparatos(m.IdEstActual, numero);
    m.RsTrabajo.Close();
    if (m.CantRegistros == 0) {
        ui::MuestraAviso(QStringLiteral("ERROR DE LECTURA DEL APARATO"));
        return false;
    }
    // The fields come from the line, as the list shows the vessel.
    area_->LlenaDesde(item);
    return true;
}

bool FF1::Verifica() {
    QList<Chequeo> chequeos = area_->Chequeos();
    const QComboBox* estado = area_->Combo1;
    chequeos.append({[estado] { return M().ModoAlta == -1 && estado->currentIndex() == 1; },
                     QStringLiteral("ESTA AGREGANDO UN APARATO QUE ESTA DE BAJA")});
    return Valida(chequeos);
}

void FF1::GrabaRenglon(qint16 numero) {
    Module1& m = M();
    m.CantRegistros = AbreFAparatos(m.IdEstActual, numero);
    if (m.CantRegistros != 0) {
        m.RsTrabajo.Edit();
    } else {
        m.RsTrabajo.AddNew();
        m.RsTrabajo.setField(QStringLiteral("IdEst"), m.IdEstActual);
        m.RsTrabajo.setField(QStringLiteral("IdAparato"), int(numero));
    }
    area_->Escribe(m.RsTrabajo);
    m.RsTrabajo.Update();
    m.RsTrabajo.Close();
}

QStringList FF1::TextosLista() const {
    return area_->TextosLista();
}

void FF1::BorraRenglon(qint16 numero) {
    Module1& m = M();
    // The vessel and its declared copy go together.
    db::Transaction t(*m.BaseF);
    m.CantRegistros = AbreFAparatos(m.IdEstActual, numero);
    if (m.CantRegistros != 0)
        m.RsTrabajo.Delete();
    m.RsTrabajo.Close();
    m.CantRegistros = AbreFDeclaracion(m.IdEstActual, numero);
    if (m.CantRegistros != 0)
        m.RsTrabajo.Delete();
    m.RsTrabajo.Close();
    t.commit();
}

QWidget* FF1::FocoAlAgregar() const {
    return area_->Text1[0];
}

QWidget* FF1::FocoAlModificar() const {
    return area_->Text1[0];
}

QString FF1::MensajeSinNumeros() const {
    return QStringLiteral("NO SE PUEDEN INGRESAR MAS DE 10000 APARATOS");
}

} // namespace quorvel
