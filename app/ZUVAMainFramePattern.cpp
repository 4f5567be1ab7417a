// The Beads menu's pattern commands: the design as pages at the pegboard's
// true size, printed or written to a PDF file.
#include "app/ZUVAMainFrame.h"

void CMainFrame::OnPrintPattern()
{
}

void CMainFrame::OnExportPattern()
{
}
