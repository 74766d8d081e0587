/*
 * Builds page C-8, the chain's last, entirely from the questionnaire base: eleven labelled yes/no
 * pairs on the row AbreCManual opens, each refused while unanswered. Nothing is placed under the
 * questions, so altoExtra is 0.
 */
#include "forms/impact/FC8.h"

#include "app/ModuloSQL.h"
#include "forms/impact/FC7.h"

#include <memory>

namespace quorvel {

namespace {

// Each entry gives the column, the label and the name used in the unanswered message; entry i
// becomes Check(i + 1).
const PaginaPreguntas::Pregunta kPreguntas[] = {
    {"Objetivos", "Objetivos y Metas Ambientales perseguidas:", "OBJETIVOS Y METAS AMBIENTALES"},
    {"Politica", "Definición de Política:", "DEFINICION DE POLITICA"},
    {"PlanR", "Plan de Minimización de Residuos:", "PLAN DE MINIMIZACION DE RESIDUOS"},
    {"Reciclado", "Reciclado de Residuos:", "RECICLADO DE RESIDUOS"},
    {"Condiciones", "Posibles Condiciones de Operación Anormales, Incidentes y Accidentes:",
     "POSIBLES CONDICIONES DE OPERACION"},
    {"Planes",
     "Planes de Emergencia Interna. Contingencias:", "PLANES DE EMERGENCIA INTERNA CONTINGENCIAS"},
    {"Situaciones", "Situaciones de Emergencia Potencial:", "SITUACIONES DE EMERGENCIA POTENCIAL"},
    {"Capacitacion", "Compromiso de Capacitación:", "COMPROMISO DE CAPACITACION"},
    {"Desarrollo",
     "Desarrollo de Procedimientos Operativos:", "DESARROLLO DE PROCEDIMIENTOS OPERATIVOS"},
    {"Normas",
     "Implementación de Normas Internacionales:", "IMPLEMENTACION DE NORMAS INTERNACIONALES"},
    {"Otros", "Otros:", "OTROS"},
};

} // namespace

// anchoEtiqueta 6600 makes room for the longest labels: the page is 6600 + 2*660 + 840 = 8760
// twips wide and 720 + 11*405 + 0 + 780 = 5955 high.
FC8::FC8()
    : PaginaPreguntas(
          {.titulo = QStringLiteral("C-8 Manual de Gestión Ambiental"),
           .objeto = QStringLiteral("FC8"),
           .preguntas = kPreguntas,
           .cantidad = int(std::size(kPreguntas)),
           .abre = &AbreCManual,
           .mensajeSinFila = QStringLiteral("ERROR LECTURA MANUAL DE GESTION AMBIENTAL"),
           .anchoEtiqueta = 6600,
           .altoExtra = 0}) {
    // Going back closes this page without saving and opens FC7.
    boton(0, QStringLiteral("<<Anterior"), Accion::Cierra, [] { return std::make_unique<FC7>(); });
    // The last page: saving ends the chain.
    boton(1, QStringLiteral("Terminar"), Accion::Graba);
}

} // namespace quorvel
