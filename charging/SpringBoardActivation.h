#pragma once

// Brings an installed app to the front through SpringBoard's own
// controllers, looked up by name when called: nothing happens while the
// device is passcode-locked or when no app has the bundle identifier. Only
// the add-on's build, which runs inside SpringBoard, has it.

void activateApplicationUnlessPasscodeLocked(const char* bundleIdentifier);
