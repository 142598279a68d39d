#include "state/transport.h"

#include <cmath>

namespace sim {

bool Transport::press(TransportButton button, double editCursor) {
    const int before = m_state;
    switch (button) {
        case TransportButton::play:
            if (stopped()) {
                m_position = editCursor;
                m_state = kPlaying;
            } else if (m_state & kPaused) {
                m_state = (m_state & ~kPaused) | kPlaying;  // goes on from where it was paused
            }
            break;
        case TransportButton::record:
            if (stopped()) m_position = editCursor;
            m_state = kPlaying | kRecording;  // from where it plays or was paused
            break;
        case TransportButton::pause:
            if (stopped()) {
                m_position = editCursor;
                m_state = kPaused;
            } else if (m_state & kPaused) {
                m_state = (m_state & ~kPaused) | kPlaying;
            } else {
                m_state = (m_state & ~kPlaying) | kPaused;
            }
            break;
        case TransportButton::stop:
            m_state = 0;
            m_position = editCursor;
            break;
    }
    return m_state != before;
}

void Transport::advance(double seconds, double playRate) {
    if ((m_state & kPlaying) == 0 || !std::isfinite(playRate) || playRate <= 0) return;
    m_position += seconds * playRate;
}

void Transport::seek(double position) {
    if (stopped() || (m_state & kRecording) || !std::isfinite(position)) return;
    m_position = position < 0 ? 0.0 : position;
}

}  // namespace sim
