#include "commands/razor/export_razor_edit.h"

#include "export/export_window.h"

void ZAV_ExportRazorEdit() {
    ExportRazorWindow::start();
}
