// Linked with the whole of one layer's library and only the layers below it:
// a call up a layer leaves a symbol no library here defines, and the link fails.
int main() { return 0; }
