// The engine tool: JSON Lines requests on the engine API.
