// Preloaded into XFOIL (LD_PRELOAD), never linked into Trimmora. Debian's
// build of XFOIL calls the Fortran runtime's _gfortran_set_fpe at start-up to
// trap floating-point exceptions; with its graphics off it then stops with
// SIGFPE in OPER on an operation whose result it never uses, which XFOIL's
// original build lets pass. This definition answers that one call and leaves
// the exceptions masked, so the installed XFOIL runs unchanged, as its
// original build runs.
extern "C" void _gfortran_set_fpe(int /*mask*/) {}
