#pragma once

#include "platform/ui/Cadena.h"

#include <QStringList>

#include <memory>

class QLabel;
class QPushButton;
class QRadioButton;

namespace quorvel {

class GrabadorDisco;
namespace ui {
class SelectorCarpeta;
}

// The renewal's three reports of the establishment's kind, in order.
QStringList ReportesRenovacion(bool noIndustrial);
// The tables of the renewal's form file, in order; the last four are copied
// only with the rows of the period.
QStringList TablasRenovacion(bool noIndustrial);

// "Impresión y Grabación de Discos": prints the renewal's reports and writes
// its exchange files through the disk screen's writer.
class FRenCheFinal : public ui::PantallaCadena {
    Q_OBJECT
public:
    explicit FRenCheFinal(QWidget* parent = nullptr);
    ~FRenCheFinal() override;

    // "Imprimir".
    void Command1_Click();
    // "Grabar Disco".
    void Command2_Click();
    // "SALIR".
    void Command3_Click();
    void ImpRep(const QString& Reporte);

    QLabel* LabelTitulo = nullptr;
    QLabel* Label3_0 = nullptr;
    QRadioButton* Option1_0 = nullptr;
    QRadioButton* Option1_1 = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Label1_1 = nullptr;
    ui::SelectorCarpeta* CF1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Label4_0 = nullptr;
    QPushButton* Command3 = nullptr;

private:
    std::unique_ptr<GrabadorDisco> grabador_;
};

} // namespace quorvel
