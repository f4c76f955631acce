#pragma once

struct App;
struct PickForm;
struct PickView;

// Select All: deals every number 1..high once, in random order, over as many forms
// of the picks' size as it takes (at most 20), sorts each and sets the entry-forms
// box to the forms used. True when forms are ready to show; false after message 24,
// 4 or 7.
bool CalcAllNum(App& app, PickForm& form, const PickView& view);
