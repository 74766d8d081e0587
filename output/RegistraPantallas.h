#pragma once

namespace quorvel {

// Registers the print screen, the disk-writing screen and the exchange reader
// under "FImpresion", "FGeneraDisco" and "FLecturaDisco", the names the main
// menu's "Imprimir ", "Grabación de Discos" and "Lectura de Discos" open, and
// the report viewer as the window "FExhibeReporte".
void RegistraPantallasSalida();

} // namespace quorvel
