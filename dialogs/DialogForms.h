// The settings dialogs the start-up makes in their slots of the program's form table.
#pragma once

// Gives the start-up a maker for every dialog slot this library fills; call before RunVek36.
void RegisterDialogForms();
