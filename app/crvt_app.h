#pragma once

// The application: runs the mirror window, or with `workbench` the workbench window, modally
// and ends when it closes. `simulate` puts the simulated box and instrument behind the window
// instead of the USB ones.
class CRVTApp {
public:
    explicit CRVTApp(bool simulate, bool workbench = false) : simulate_(simulate), workbench_(workbench) {}

    // The window's whole life; false, as a dialog-based Windows application returns it (no message loop of its own).
    bool InitInstance();
    int ExitInstance() { return 0; }

private:
    bool simulate_;
    bool workbench_;
};
