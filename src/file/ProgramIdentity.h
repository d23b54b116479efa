#pragma once

// The window and kestra-cli go by one name, so that they share the user's
// data and settings folders: a backup kept by one is listed by the other.
// Called by both programs right after their application object is made.
void setProgramIdentity();
