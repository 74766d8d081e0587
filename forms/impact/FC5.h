#pragma once

// C-5, the impact evaluation list (see ListaC.h).
#include "forms/impact/ListaC.h"
