// An executable that does nothing: the tests write resources into copies of it.
int main() { return 0; }
