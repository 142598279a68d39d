// The navigation family: tab stepping to item and razor edges, fades or transients, shift-tab
// selection growing, envelope point stepping, smart zoom, scrolling and cursor placement.
#pragma once

void ZAV_MoveRightToNextItemOrTransient();
void ZAV_MoveLeftToNextItemOrTransient();
void ZAV_MoveRightToNextItemOrTransientAndAddRazorEdit();
void ZAV_MoveLeftToNextItemOrTransientAndAddRazorEdit();
void ZAV_MoveRightToNextPoint();
void ZAV_MoveLeftToNextPoint();

void ZAV_SmartHorizontalZoomIn();
void ZAV_SmartHorizontalZoomOut();
void ZAV_SmartHorizontalZoomMouse();
void ZAV_SmartHorizontalZoomMouseReverse();
void ZAV_HorizontalScroll();
void ZAV_SmartMoveEditCursorToStart();
void ZAV_SmartMoveEditCursorToEnd();
