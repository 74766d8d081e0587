#pragma once

// The two list pages of the environmental impact form, twins on the list
// page kind: C-5 (impact evaluation, CEdeImpactos) and C-6 (schedule of
// corrections, CCronograma). Rows are numbered 1 to 500 per establishment and
// listed with five digits; a clicked line fills the boxes from the list
// without reading the table; the navigation buttons stay while a row is
// changed; every box is multi-line (Enter breaks the line).

#include "pages/EditorRenglones.h"

#include <QList>

class QPlainTextEdit;

namespace quorvel {

class ListaC : public EditorRenglones {
    Q_OBJECT
public:
    struct Caja {
        const char* columna;
        const char* etiqueta;
        const char* mensaje; // Grabar's message when the box is blank
    };

    QPlainTextEdit* Text1(int i) const { return cajas_.at(i); }

protected:
    struct Config {
        QString titulo;
        QString objeto;
        QString tabla;
        QString encabezado; // over the boxes (C-5), or empty
        const Caja* cajas;
        int cantidad;
        QStringList botones; // Agrega, Modifica, Elimina
        QString explica;
        bool recortaAlCopiar; // a clicked line fills the boxes trimmed
        ui::PantallaCadena::Fabrica anterior;
        ui::PantallaCadena::Fabrica siguiente;
    };
    explicit ListaC(const Config& c);

private:
    QList<QPlainTextEdit*> cajas_;
};

class FC5 : public ListaC {
    Q_OBJECT
public:
    FC5();
};

class FC6 : public ListaC {
    Q_OBJECT
public:
    FC6();
};

} // namespace quorvel
