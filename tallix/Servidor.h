#pragma once

// Count of the library's live objects, for DllCanUnloadNow. Internal.

namespace tallix::servidor {

void objetoCreado();
void objetoDestruido();

} // namespace tallix::servidor
