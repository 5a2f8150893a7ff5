#pragma once

// The application: runs the mirror window modally and ends when it closes. `simulate` puts
// the simulated box and instrument behind the window instead of the USB ones.
class CRVTApp {
public:
    explicit CRVTApp(bool simulate) : simulate_(simulate) {}

    // The window's whole life; false as the system returns it (no message loop of its own).
    bool InitInstance();
    int ExitInstance() { return 0; }

private:
    bool simulate_;
};
