#include "pages/EditorRenglones.h"

#include "app/Module1.h"
#include "platform/db/DbError.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/Formato.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/Mensajes.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace quorvel {

EditorRenglones::EditorRenglones(int limite, const QString& patronClave, QWidget* parent)
    : ui::PantallaCadena(parent), NroUsado(std::size_t(limite) + 1, 0), limite_(limite),
      patronClave_(patronClave) {
    // The screens are laid out for the classic 8-point dialog font.
    QFont letra(QStringLiteral("MS Sans Serif"));
    letra.setPointSize(8);
    setFont(letra);

    LabelTitulo = new QLabel(this);
    LabelTitulo->setObjectName(QStringLiteral("LabelTitulo"));
    LabelTitulo->setAutoFillBackground(true);
    QPalette banda = LabelTitulo->palette();
    banda.setColor(QPalette::Window, Qt::black);
    banda.setColor(QPalette::WindowText, Qt::white);
    LabelTitulo->setPalette(banda);
    QFont arial(QStringLiteral("Arial"));
    arial.setBold(true);
    arial.setPointSize(12);
    LabelTitulo->setFont(arial);

    LV1 = new ui::ListaVista(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    connect(LV1, &ui::ListaVista::ItemClick, this, &EditorRenglones::LV1_ItemClick);

    for (int i = 0; i < 5; ++i) {
        Command1[i] = new QPushButton(this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1[i]->setAutoDefault(false);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    Command1[0]->installEventFilter(this);
    for (int i = 0; i < 2; ++i) {
        Command2[i] = new QPushButton(this);
        Command2[i]->setObjectName(QStringLiteral("Command2_%1").arg(i));
        Command2[i]->setAutoDefault(false);
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }

    LblExplica = new QLabel(this);
    LblExplica->setObjectName(QStringLiteral("LblExplica"));
    LblExplica->setWordWrap(true);
    LblExplica->setAlignment(Qt::AlignCenter);
    QFont explica = font();
    explica.setBold(true);
    explica.setPointSize(12);
    LblExplica->setFont(explica);
    LblExplica->setStyleSheet(QStringLiteral("color: #000080;"));

    for (int i = 1; i < 5; ++i)
        Command1[i]->hide();
}

QString EditorRenglones::formatoClave(qint64 numero) const {
    return ui::FormatoEntero(numero, patronClave_);
}

bool EditorRenglones::Carga() {
    AntesDeCargar();
    ui::CursorEspera espera;
    LimpiaCampos();
    EscondeCampos();
    std::fill(NroUsado.begin(), NroUsado.end(), 0);
    NroActual = 0;
    LeeRenglones();
    return true;
}

void EditorRenglones::AgregaRenglon(qint64 numero, const QStringList& subItems) {
    M().ItemLista = LV1->agregaItem(formatoClave(numero), subItems);
    if (numero >= 1 && numero <= limite_)
        NroUsado[std::size_t(numero)] = 1;
}

void EditorRenglones::VerCampos() {
    for (QWidget* w : CamposEdicion())
        w->show();
    LblExplica->hide();
}

void EditorRenglones::EscondeCampos() {
    for (QWidget* w : CamposEdicion())
        w->hide();
    LblExplica->show();
}

bool EditorRenglones::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Command1[0] && evento->type() == QEvent::FocusIn)
        Command1_GotFocus(0);
    return ui::PantallaCadena::eventFilter(objeto, evento);
}

void EditorRenglones::Command1_GotFocus(int index) {
    if (index == 0)
        PreparaConsulta();
}

void EditorRenglones::PreparaConsulta() {
    EscondeCampos();
    for (int i = 1; i < 5; ++i)
        Command1[i]->hide();
    Command1[0]->show();
    Command2[0]->show();
    Command2[1]->show();
}

// Every successful Grabar, Elimina and Cancelar ends here: Agrega visible and
// focused, which sets up EnConsulta.
void EditorRenglones::MuestraAgrega() {
    Command1[0]->show();
    PreparaConsulta();
    Command1[0]->setFocus();
}

void EditorRenglones::Command1_Click(int index) {
    switch (index) {
    case 0:
        Agrega();
        break;
    case 1:
        Modifica();
        break;
    case 2:
        Elimina();
        break;
    case 3:
        Grabar();
        break;
    case 4:
        Cancelar();
        break;
    default:
        break;
    }
}

void EditorRenglones::Command2_Click(int /*index*/) {
    cierraCadena();
}

void EditorRenglones::Agrega() {
    M().ModoAlta = -1;
    LimpiaCampos();
    VerCampos();
    Command1[3]->show();
    Command1[4]->show();
    Command2[0]->hide();
    Command2[1]->hide();
    Command1[1]->hide();
    Command1[2]->hide();
    if (QWidget* foco = FocoAlAgregar())
        foco->setFocus();
    // Hiding the focused Agrega passes the focus on along the tab order.
    Command1[0]->hide();
}

void EditorRenglones::Modifica() {
    M().ModoAlta = 0;
    VerCampos();
    Command1[0]->hide();
    Command1[1]->hide();
    Command1[2]->hide();
    Command1[3]->show();
    Command1[4]->show();
    if (!NavegacionConservada()) {
        Command2[0]->hide();
        Command2[1]->hide();
    }
    if (QWidget* foco = FocoAlModificar())
        foco->setFocus();
}

void EditorRenglones::LV1_ItemClick(QTreeWidgetItem* item) {
    if (!item)
        return;
    Command1[0]->hide();
    Command1[1]->show();
    Command1[2]->show();
    Command1[4]->show();
    Command1[3]->hide();
    NroActual = qint16(item->text(0).trimmed().toInt());
    if (!MuestraRenglon(item, NroActual))
        Modifica();
}

qint16 EditorRenglones::NumeroLibre() const {
    for (int n = 1; n <= limite_; ++n)
        if (NroUsado[std::size_t(n)] == 0)
            return qint16(n);
    return 0;
}

QString EditorRenglones::MensajeSinNumeros() const {
    return QStringLiteral("NO SE PUEDEN INGRESAR MAS DE %1 RENGLONES").arg(limite_);
}

void EditorRenglones::Grabar() {
    if (!Verifica())
        return;
    const bool alta = M().ModoAlta == -1;
    qint16 numero = NroActual;
    if (alta) {
        // With every number in use the new row is refused rather than
        // written over a stored one.
        numero = NumeroLibre();
        if (numero == 0) {
            ui::MuestraAviso(MensajeSinNumeros());
            return;
        }
    }
    try {
        GrabaRenglon(numero);
    } catch (const db::DbError& e) {
        ui::MuestraAviso(QStringLiteral("ERROR AL GRABAR: ") + e.message());
        return;
    }
    NroActual = numero;
    if (!alta)
        LV1->quitaItem(LV1->buscaNumero(NroActual));
    M().ItemLista = LV1->agregaItem(formatoClave(NroActual), TextosLista());
    NroUsado[std::size_t(NroActual)] = 1;
    DespuesDeGrabar();
    MuestraAgrega();
}

void EditorRenglones::Elimina() {
    try {
        BorraRenglon(NroActual);
    } catch (const db::DbError& e) {
        ui::MuestraAviso(QStringLiteral("ERROR AL ELIMINAR: ") + e.message());
        return;
    }
    LimpiaCampos();
    LV1->quitaItem(LV1->buscaNumero(NroActual));
    if (NroActual >= 1 && NroActual <= limite_)
        NroUsado[std::size_t(NroActual)] = 0;
    NroActual = 0;
    MuestraAgrega();
}

void EditorRenglones::Cancelar() {
    MuestraAgrega();
}

EditorRenglones::Estado EditorRenglones::estado() const {
    if (!Command1[0]->isHidden())
        return EnConsulta;
    if (!Command1[1]->isHidden())
        return EnSeleccion;
    return M().ModoAlta == -1 ? EnAlta : EnModificacion;
}

} // namespace quorvel
