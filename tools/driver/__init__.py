"""Drives the real program by the names of its windows and controls: the layout file the build
writes (layout), the X11 driver (x11), the virtual X display (session). On the path through
PYTHONPATH=tools, which tools/driver/x11-driver.sh and the tests' CMake set."""
