#include "forms/pressure/FF2.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/pressure/Aparato.h"
#include "pages/Resguardo.h"
#include "platform/db/Database.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/Mensajes.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace quorvel {

namespace {

const QString kDeclaracionAlAbrir = QStringLiteral("DECLARACIÓN JURADA");
const QString kDeclaracion = QStringLiteral("Declaración Jurada");
const QString kMaestro = QStringLiteral("Maestro de APARATOS");

} // namespace

FF2::FF2(QWidget* parent)
    : ListaAparatos(
          QStringLiteral("FDeclaracion"), QStringLiteral("TipoMovi"),
          QStringLiteral("F1 - Aparatos Sometidos a Presión"),
          QStringLiteral("Para agregar un Aparato Sometido a Presión en la Declaración Jurada, "
                         "haga <click> sobre el botón \"Agrega Aparato\". Para modificar o "
                         "eliminar un Aparato Sometido a Presión de la Declaración Jurada, "
                         "selecciónelo de la lista haciendo <click> sobre el renglón y luego haga "
                         "<click> sobre el botón correpondiente."),
          true, parent) {
    setObjectName(QStringLiteral("FF2"));
    AreaAparato& a = area();

    // A declared vessel is shown from its line once its row is found; after
    // a read error only Grabar (which refuses the empty fields) and Cancelar
    // lead on. A copy keeps the master vessel's number.
    variantes({.llegada = Llegada::ListaComprobada,
               .mensajeLectura = QStringLiteral("ERROR DE LECTURA DEL APARATO"),
               .focoAlAgregar = nullptr,
               .focoAlModificar = Command1(3),
               .navegacionConservada = false,
               .mensajeSinNumeros = {},
               .cierreComoSalir = false,
               .limpiaAlSeleccionar = true,
               .numeroAlAgregar = [this] { return qint16(NroActual()); }});
    navegacion(0, QStringLiteral("Terminar"), {8040, 5700, 1335, 375});
    // Never shown: the screen presses it itself when the master file fails.
    navegacion(1, QStringLiteral("Salir"), {6600, 5700, 1335, 375});
    Command2(1)->hide();

    // The master list lies under the declaration list, shown only while a
    // vessel is being chosen; it cannot be sorted. Choosing a row takes the
    // vessel at once, so the arrow keys only move through the list and Space
    // or Enter chooses, as a click does.
    lv2_ = new ui::ListaVista(this);
    lv2_->setObjectName(QStringLiteral("LV2"));
    lv2_->setGeometry(LV1()->geometry());
    lv2_->setAccessibleName(kMaestro);
    QPalette cian = lv2_->palette();
    cian.setColor(QPalette::Base, QColor(192, 255, 255));
    lv2_->setPalette(cian);
    lv2_->setEligeAlMover(false);
    a.PreparaLista(lv2_);
    lv2_->hide();
    connect(lv2_, &ui::ListaVista::ItemClick, this, &FF2::LV2_ItemClick);
    QPalette boton = LV1()->palette();
    boton.setColor(QPalette::Base, boton.color(QPalette::Button));
    LV1()->setPalette(boton);

    label3_ = new QLabel(kDeclaracionAlAbrir, this);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setGeometry(ui::RectTwips(120, 5700, 4800, 375));
    label3_->setAlignment(Qt::AlignCenter);
    label3_->setFont(LetraDialogo(13.5, true));
    label3_->setStyleSheet(QStringLiteral("color: #0000ff;"));

    alEntrar(EnConsulta, [this] {
        lv2_->hide();
        LV1()->show();
        label3_->setText(kDeclaracion);
        Command2(1)->hide();
    });
    // Agrega: the master list in place of the declaration, to choose from.
    alEntrar(EnAlta, [this] {
        EscondeCampos();
        Command1(3)->hide();
        area().MuestraNumero(0);
        // The master list takes the focus before the declaration list goes:
        // a hidden focused list would hand the focus to Agrega, whose focus
        // returns the page to browsing.
        lv2_->show();
        lv2_->setFocus();
        LV1()->hide();
        label3_->setText(kMaestro);
    });
    // A declared vessel is deleted, never changed.
    alEntrar(EnSeleccion, [this] {
        Command1(1)->hide();
        area().MuestraNumero(NroActual());
    });
    alEntrar(EnModificacion, [this] { area().MuestraNumero(NroActual()); });
    Command1(3)->installEventFilter(this);
}

FF2::~FF2() = default;

QWidget* FF2::PrimerFoco() const {
    return LV1();
}

bool FF2::Carga() {
    {
        ui::CursorEspera espera;
        lv2_->limpia();
        const bool leido = Resguarda(Operacion::Lee, M().BaseF.get(), [this] {
            Module1& m = M();
            m.CantRegistros = AbreFAparatos(m.IdEstActual, -1);
            for (; m.CantRegistros != 0 && !m.RsTrabajo.Eof(); m.RsTrabajo.MoveNext())
                area().AgregaLinea(lv2_, m.RsTrabajo, QStringLiteral("Estado"));
            m.RsTrabajo.Close();
        });
        if (!leido)
            return false;
    }
    return EditorRenglones::Carga();
}

void FF2::LV2_ItemClick(QTreeWidgetItem* item) {
    if (!item)
        return;
    LimpiaCampos();
    Command1(0)->hide();
    Command1(3)->hide();
    Command1(4)->show();
    const qint16 numero = qint16(item->text(0).trimmed().toInt());
    eligeNumero(numero);
    bool declarado = false;
    bool enMaestro = false;
    const bool leido = Resguarda(Operacion::Lee, M().BaseF.get(), [&] {
        Module1& m = M();
        m.CantRegistros = AbreFDeclaracion(m.IdEstActual, numero);
        m.RsTrabajo.Close();
        declarado = m.CantRegistros != 0;
        if (declarado)
            return;
        m.CantRegistros = AbreFAparatos(m.IdEstActual, numero);
        m.RsTrabajo.Close();
        enMaestro = m.CantRegistros != 0;
    });
    if (!leido)
        return;
    if (declarado) {
        ui::MuestraAviso(QStringLiteral("ERROR, EL APARATO Nº ") + item->text(0) +
                         QStringLiteral(" YA ESTÁ EN LA LISTA"));
        return;
    }
    if (!enMaestro) {
        ui::MuestraAviso(QStringLiteral("ERROR ARCHIVO MAESTRO DE APARATOS SOMETIDOS A PRESIÓN"));
        Command2_Click(1);
        return;
    }
    // The copy is what the master list shows, not the row read.
    area().MuestraNumero(numero);
    area().LlenaDesde(item);
    VerCampos();
    lv2_->hide();
    Command1(3)->show();
    Command1(3)->setFocus();
    // Without a window that takes the focus the copy is shown all the same.
    MuestraCopia();
}

void FF2::MuestraCopia() {
    VerCampos();
    LV1()->show();
    lv2_->hide();
    label3_->setText(kDeclaracion);
}

bool FF2::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Command1(3) && evento->type() == QEvent::FocusIn)
        MuestraCopia();
    return EditorRenglones::eventFilter(objeto, evento);
}

} // namespace quorvel
