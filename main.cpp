// The executable: program entry, dispatching to the game or one of the tools.
int main() { return 0; }
