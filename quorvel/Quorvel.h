#pragma once

// The lock-screen add-on, loaded into SpringBoard by the hooking framework.
// Its load-time initialiser replaces four of SpringBoard's lock-screen
// methods and adds openMain to the battery-charging view controller:
//   - the first layout of a lock-screen view lays the one charging view,
//     `cv`, over its foreground view; the lock-screen view's teardown gives
//     the add-on's reference up, so the next lock screen gets a new one;
//   - a battery-status change that says "IsCharging" while SpringBoard's
//     battery view is visible brings the free edition to the front (unless
//     the device is passcode-locked) before SpringBoard handles the change.
// SpringBoard's classes are looked up by name; the add-on includes none of
// its headers.

class ZQChargingView;

// The add-on's one charging view per SpringBoard process, or null. It holds
// one counted reference, taken at creation and given up at a lock-screen
// view's teardown. A plain pointer, not a RefPtr: the global lives as long
// as SpringBoard, and a destructor at exit would release the view after the
// platform it observes has gone. Exported under the name "cv".
extern ZQChargingView* cv;
