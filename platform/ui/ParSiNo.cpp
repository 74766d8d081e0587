#include "platform/ui/ParSiNo.h"

#include <QSignalBlocker>

namespace quorvel::ui {

ParSiNo::ParSiNo(QCheckBox* si, QCheckBox* no, Regla regla)
    : QObject(si ? si->parent() : nullptr), regla_(regla) {
    casillas_[0] = si;
    casillas_[1] = no;
    conecta();
}

ParSiNo::ParSiNo(QWidget* padre, const QString& nombre, Regla regla, const QString& textoSi,
                 const QString& textoNo)
    : QObject(padre), regla_(regla) {
    casillas_[0] = new QCheckBox(textoSi, padre);
    casillas_[1] = new QCheckBox(textoNo, padre);
    casillas_[0]->setObjectName(nombre + QStringLiteral("_0"));
    casillas_[1]->setObjectName(nombre + QStringLiteral("_1"));
    // Boxes that show no caption (a pair under "SI" / "NO" headings) are named by their answer.
    if (textoSi.isEmpty())
        casillas_[0]->setAccessibleName(QStringLiteral("Si"));
    if (textoNo.isEmpty())
        casillas_[1]->setAccessibleName(QStringLiteral("No"));
    setObjectName(nombre);
    conecta();
}

void ParSiNo::conecta() {
    for (int i = 0; i < 2; ++i) {
        casillas_[i]->setTristate(false);
        // toggled fires only on a real change, by a click or by code.
        connect(casillas_[i], &QCheckBox::toggled, this,
                [this, i](bool marcada) { cambio(i, marcada); });
    }
}

void ParSiNo::cambio(int indice, bool marcada) {
    if (enRegla_) {
        // The rule's own change of the other box: running the rule again could
        // change nothing. The screen still hears of the change, and what its
        // handler sets runs the rule as usual.
        enRegla_ = false;
        emit Click(indice);
        enRegla_ = true;
        return;
    }
    QCheckBox* otra = casillas_[1 - indice];
    enRegla_ = true;
    if (marcada)
        otra->setChecked(false);
    else if (regla_ == Regla::Alterna)
        otra->setChecked(true);
    enRegla_ = false;
    emit Click(indice);
}

ParSiNo::Estado ParSiNo::estado() const {
    if (casillas_[0]->isChecked())
        return Estado::Si;
    if (casillas_[1]->isChecked())
        return Estado::No;
    return Estado::SinRespuesta;
}

bool ParSiNo::contestado() const {
    return casillas_[0]->isChecked() || casillas_[1]->isChecked();
}

int ParSiNo::valor() const {
    return casillas_[0]->isChecked() ? 1 : 0;
}

void ParSiNo::cargaValor(int valor) {
    if (valor == 1) {
        casillas_[0]->setChecked(true);
        casillas_[1]->setChecked(false);
    } else {
        casillas_[0]->setChecked(false);
        casillas_[1]->setChecked(true);
    }
}

void ParSiNo::desmarca() {
    const QSignalBlocker si(casillas_[0]);
    const QSignalBlocker no(casillas_[1]);
    casillas_[0]->setChecked(false);
    casillas_[1]->setChecked(false);
}

void ParSiNo::setMarcada(int indice, bool marcada) {
    casillas_[indice]->setChecked(marcada);
}

void GrupoExclusivo(const QList<QCheckBox*>& grupo) {
    for (QCheckBox* casilla : grupo) {
        casilla->setTristate(false);
        QObject::connect(casilla, &QCheckBox::toggled, casilla, [grupo, casilla](bool marcada) {
            if (!marcada)
                return;
            for (QCheckBox* otra : grupo)
                if (otra != casilla)
                    otra->setChecked(false);
        });
    }
}

} // namespace quorvel::ui
