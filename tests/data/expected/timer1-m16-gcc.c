//包含所需头文件
#define __AVR_LIBC_DEPRECATED_ENABLE__ 1 //新版avr-libc须有此定义才能使用SIGNAL与SIG_中断名
#include <avr/io.h>
#include <avr/interrupt.h>
#include <avr/signal.h>




/*------宏定义------*/
#define uchar	unsigned char
#define uint	unsigned int
#define BIT(x)	(1<<(x))
#define NOP()	asm("nop")
#define WDR() 	asm("wdr")



//端口初始化
void port_init(void)
{
	PORTA = 0x00;
	DDRA  = 0x00;
	PORTB = 0x00;
	DDRB  = 0x00;
	PORTC = 0x00;
	DDRC  = 0x00;
	PORTD = 0x00;
	DDRD  = 0x00;
}


//定时T1初始化
void timer1_init(void)
{
	TCCR1B = 0x00;//停止定时器
	TIMSK |= 0x34;//中断允许
	TCNT1H = 0x00;
	TCNT1L = 0x00;//初始值
	OCR1AH = 0x02;
	OCR1AL = 0x3F;//匹配A值
	OCR1BH = 0x04;
	OCR1BL = 0x7F;//匹配B值
	ICR1H  = 0x08;
	ICR1L  = 0xFF;//输入捕捉匹配值
	TCCR1A = 0xB2;
	TCCR1B = 0x5B;//启动定时器
}


//定时器T1输入捕捉中断服务程序
//#pragma interrupt_handler timer1_capt_isr:6
//void timer1_capt_isr(void)
SIGNAL(SIG_INPUT_CAPTURE1)
{
	//timer 1 input capture event, read (int)value in ICR1 using;
	// value=ICR1L;            //Read low byte first (important)
	// value|=(int)ICR1H << 8; //Read high byte and shift into top byte
	// TIFR|=BIT(ICF1);//软件写1清中断标志
}


//定时器T1匹配中断A服务程序
//#pragma interrupt_handler timer1_compa_isr:7
//void timer1_compa_isr(void)
SIGNAL(SIG_OUTPUT_COMPARE1A)
{
	//compare occured TCNT1=OCR1A
}


//定时器T1溢出中断服务程序
//#pragma interrupt_handler timer1_ovf_isr:9
//void timer1_ovf_isr(void)
SIGNAL(SIG_OVERFLOW1)
{
	//此模式下勿改写TCNT1,否则会改变周期
}


void init_devices(void)
{
	cli(); //禁止所有中断
	MCUCR  = 0x00;
	MCUCSR = 0x80;//禁止JTAG
	MCUCSR = 0x80;//JTD须在4个周期内连写两次才生效
	GICR   = 0x00;
	port_init();
	timer1_init();
	sei();//开全局中断
}
//主函数
int main(void)
{
	init_devices();
	//在这继续添加你的代码
	while(1)
	{
	 NOP();
	}
	return 0;
}


