#pragma once

// C-6, the schedule of corrections (see ListaC.h).
#include "forms/impact/ListaC.h"
