#pragma once

// Table phases, hand states and seat statuses. The groups share values on
// purpose: NOTHING, OPENING and DRAW mean the same thing as a phase and as
// what a player has done in it.
class GameStates {
public:
    // table phase / hand state
    static constexpr int NOTHING = 10;
    static constexpr int OPENING = 11;
    static constexpr int DRAW = 12;
    static constexpr int PLACE_BET = 13;
    // hand state
    static constexpr int PLACED_BET = 1;
    static constexpr int DROPED = 2;
    static constexpr int CARDS_SHOWN = 3;
    static constexpr int CHECK = 4;
    static constexpr int CALL = 5;
    static constexpr int WINNER = 6;
    static constexpr int BBLIND = 7;
    static constexpr int SBLIND = 8;
    static constexpr int UNC_WINNER = 9;
    // hand state (just seated) and seat status (listed, not playing)
    static constexpr int SITTING = -1;
    // seat status
    static constexpr int PLAYING = 0;
    static constexpr int WATCHER = -2;
};
