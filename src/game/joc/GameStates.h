#pragma once

// Constants of the hand logic: table phases, hand states of a player and seat statuses.
class GameStates {
public:
    // Table phase (NOTHING, OPENING and DRAW are also hand states).
    static constexpr int NOTHING = 10;
    static constexpr int OPENING = 11;
    static constexpr int DRAW = 12;
    static constexpr int PLACE_BET = 13;
    // Hand state.
    static constexpr int PLACED_BET = 1;
    static constexpr int DROPED = 2;
    static constexpr int CARDS_SHOWN = 3;
    static constexpr int CHECK = 4;
    static constexpr int CALL = 5;
    static constexpr int WINNER = 6;
    static constexpr int BBLIND = 7;
    static constexpr int SBLIND = 8;
    static constexpr int UNC_WINNER = 9;
    // Seat status (SITTING is also the hand state of a player who just sat down).
    static constexpr int SITTING = -1;
    static constexpr int PLAYING = 0;
    static constexpr int WATCHER = -2;
};
