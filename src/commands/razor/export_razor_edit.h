// The export of the razor edits or selected items to a new project.
#pragma once

void ZAV_ExportRazorEdit();
