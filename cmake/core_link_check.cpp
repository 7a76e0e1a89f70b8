// Linked with the whole of brisk_core and without Qt Widgets; it is built, never run.
int main() {
    return 0;
}
