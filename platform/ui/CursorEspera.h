#pragma once

// Hourglass cursor while a screen loads its rows: set on construction,
// restored on destruction or by restaura() (before a message box, say).

namespace quorvel::ui {

class CursorEspera {
public:
    CursorEspera();
    ~CursorEspera();
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;

    // Restores the default cursor now; the destructor then does nothing.
    void restaura();

private:
    bool activo_ = false;
};

} // namespace quorvel::ui
