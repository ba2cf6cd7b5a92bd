#pragma once

// Runs the application: launches from the main interface file, which supplies the delegate (this
// application names no principal or delegate class), and runs the event loop on this thread until
// the application quits. Returns the exit status. "--tablet" on the command line selects the
// tablet's main interface; the other arguments form the defaults' argument domain.
int UIApplicationMain(int argc, char* argv[], const char* principalClassName, const char* delegateClassName);
