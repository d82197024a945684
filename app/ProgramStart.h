#pragma once

// What the program does between creating its QApplication and running the event loop: names,
// icon, font substitutes and the quit rule, then the title window. The start-up benchmark runs the
// same steps, so what it measures is what a user waits for.
void StartProgram();
// The program's own clean-up after the event loop has ended.
void EndProgramWindows();
