// Showing the envelope of the track control under the mouse: volume, pan or mute.
#pragma once

void ZAV_RevealEnvelopeforTCPThingUnderMouse();
