// The game flow from start-up to exit.
