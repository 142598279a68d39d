// The transport of one project: stopped, playing, paused or recording, and where the play cursor is.
#pragma once

namespace sim {

enum class TransportButton { play, pause, record, stop };

class Transport {
public:
    // GetPlayState's bits: &1 playing, &2 paused, &4 recording; 0 stopped.
    static constexpr int kPlaying = 1;
    static constexpr int kPaused = 2;
    static constexpr int kRecording = 4;

    int playState() const { return m_state; }
    bool stopped() const { return m_state == 0; }
    // The play cursor; a stopped transport's is the edit cursor, as the host reports it.
    double playPosition(double editCursor) const { return stopped() ? editCursor : m_position; }

    // What the host's transport button does. Play and record start at the edit cursor; pause holds the
    // position (or starts paused at the edit cursor) and a second pause goes on; stop leaves the play
    // cursor at the edit cursor. Returns false when the button changes nothing.
    bool press(TransportButton button, double editCursor);
    // Host time passing: a playing or recording transport moves `seconds` × `playRate` ahead.
    void advance(double seconds, double playRate);
    // Moves the play cursor of a playing or paused transport; recording goes on where it is.
    void seek(double position);

private:
    int m_state = 0;
    double m_position = 0.0;
};

}  // namespace sim
