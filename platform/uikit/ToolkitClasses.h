#pragma once

// Registers the toolkit's view classes by their names, so resource files can create them.
class ToolkitClasses {
public:
    static void registerAll();
};
