/*
 * Implements the hazard-code picker dialog and the two conversions between a list of codes and the
 * text stored for a residue. Codigos fixes the fourteen codes and their order, which is both the
 * order of the check boxes and the order Compone writes in. Carga ticks the codes named by
 * Module1::CaractHActual, and each click shows that code's description from the Peligrosas table.
 * Correcto writes the ticked codes back to CaractHActual and accepts, while Cancelar rejects and
 * leaves the text unchanged.
 */
#include "forms/waste_industrial/FH.h"

#include "app/Module1.h"
#include "pages/Diseno.h"
#include "pages/Resguardo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/Teclado.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quorvel {

namespace {
// Compone joins with this separator, and Lee uses its length of three to cut it off before each
// following code.
const QString kSeparador = QStringLiteral(" - ");
}

const QStringList& FH::Codigos() {
    static const QStringList codigos{
        QStringLiteral("H1"),   QStringLiteral("H3"),   QStringLiteral("H4.1"),
        QStringLiteral("H4.2"), QStringLiteral("H4.3"), QStringLiteral("H5.1"),
        QStringLiteral("H5.2"), QStringLiteral("H6.1"), QStringLiteral("H6.2"),
        QStringLiteral("H8"),   QStringLiteral("H10"),  QStringLiteral("H11"),
        QStringLiteral("H12"),  QStringLiteral("H13")};
    return codigos;
}

// Walks the fixed list rather than the argument, so the result is in box order, unknown codes are
// dropped and a repeated code appears once: {"H13", "H1", "X", "H1"} gives "H1 - H13".
QString FH::Compone(const QStringList& codigos) {
    QStringList enOrden;
    for (const QString& c : Codigos())
        if (codigos.contains(c))
            enOrden.append(c);
    return enOrden.join(kSeparador);
}

QStringList FH::Lee(const QString& texto) {
    QStringList codigos;
    const QString t = texto.trimmed();
    // Each code starts at an 'H'. For "H1 - H4.1" the first H is at 0 and the next at 5, so the
    // piece is mid(0, 5 - 0 - 3) = "H1"; the last piece runs to the end, "H4.1". Pieces not in
    // Codigos are skipped, and a repeated code is kept twice.
    qsizetype h = t.indexOf(QLatin1Char('H'));
    while (h >= 0) {
        const qsizetype siguiente = t.indexOf(QLatin1Char('H'), h + 1);
        // A code runs up to the separator before the next code.
        const QString codigo =
            (siguiente < 0 ? t.mid(h) : t.mid(h, siguiente - h - kSeparador.size())).trimmed();
        if (Codigos().contains(codigo))
            codigos.append(codigo);
        h = siguiente;
    }
    return codigos;
}

FH::FH(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FH"));
    ui::TecladoDeVentana(this);
    VentanaDialogo(this, QString(), 6300, 4500, false);
    // Without caption or title band, the window is named by what it picks.
    setAccessibleName(QStringLiteral("Códigos de Peligrosidad"));
    FuenteDialogo(this);
    // Index i is both the box's position in check1_ and the code's position in Codigos; Carga,
    // MuestraDetalle and Command1_Click rely on this.
    for (int i = 0; i < Codigos().size(); ++i) {
        auto* c = new QCheckBox(Codigos()[i], this);
        c->setObjectName(QStringLiteral("Check1_%1").arg(i));
        // Two columns of seven: i = 9 gives x 1440 and y 240 + 2 × 360 = 960.
        c->setGeometry(ui::RectTwips(i < 7 ? 240 : 1440, 240 + (i % 7) * 360, 1080, 255));
        connect(c, &QCheckBox::clicked, this, [this, i] { Check1_Click(i); });
        check1_.append(c);
    }
    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setReadOnly(true);
    text1_->setFrameShape(QFrame::NoFrame);
    text1_->setGeometry(ui::RectTwips(2760, 240, 3300, 2760));
    // It shows the description of the code last clicked.
    text1_->setAccessibleName(QStringLiteral("Descripción"));
    const char* captions[2] = {"Correcto", "Cancelar"};
    for (int i = 0; i < 2; ++i) {
        command1_[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        command1_[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        // With autoDefault off, the dialog has no default button, so Enter presses neither
        // Correcto nor Cancelar.
        command1_[i]->setAutoDefault(false);
        command1_[i]->setGeometry(ui::RectTwips(2760 + i * 1680, 3480, 1560, 405));
        connect(command1_[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
}

void FH::Carga() {
    // Every box is unticked first, so only the codes of the current text end up ticked.
    text1_->clear();
    for (QCheckBox* c : check1_)
        c->setChecked(false);
    for (const QString& codigo : Lee(M().CaractHActual)) {
        // Lee returns only codes found in Codigos, so indexOf never gives -1 here. Each ticked
        // code queries its own description, and the last code in the text is the one left shown.
        const int i = int(Codigos().indexOf(codigo));
        check1_[i]->setChecked(true);
        MuestraDetalle(i);
    }
}

void FH::Check1_Click(int indice) {
    MuestraDetalle(indice);
}

void FH::MuestraDetalle(int indice) {
    Resguarda(Operacion::Lee, M().BaseE.get(), [&] {
        db::Recordset rs;
        rs.open(*M().BaseE, QStringLiteral("SELECT * FROM Peligrosas WHERE CodPeligroso = ?"),
                {db::Value(Codigos()[indice])}, db::RecordsetKind::Snapshot);
        // A code without its row shows no description.
        const db::Value detalle = rs.Eof() ? db::Value() : rs.field(QStringLiteral("Detalle"));
        text1_->setPlainText(detalle.isNull() ? QString() : detalle.toText());
        rs.Close();
    });
}

void FH::Command1_Click(int indice) {
    if (indice == 0) {
        // Boxes are scanned in index order, so the list is already in box order when it reaches
        // Compone.
        QStringList marcados;
        for (int i = 0; i < check1_.size(); ++i)
            if (check1_[i]->isChecked())
                marcados.append(Codigos()[i]);
        M().CaractHActual = Compone(marcados);
        accept();
    } else {
        // CaractHActual keeps the text Carga read, so the caller's copy-back leaves its box
        // unchanged.
        reject();
    }
}

} // namespace quorvel
