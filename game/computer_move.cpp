// Applying the computer's chosen partial move (pure game-state steps).
