#pragma once
// /p and /pt: the named design printed on one page without the print
// dialog, on the default printer or on the printer named, from a main window
// that is never shown.
class CMainFrame;
struct ZUVACommandLine;

// Reads the design named on the command line into frame's view and prints
// it. Returns the program's exit status: 0 when a page was printed, 1 when
// the design could not be read, no printer could be had or the person
// cancelled the page setup.
int ZUVARunPrintCommand(CMainFrame &frame, const ZUVACommandLine &commandLine);
